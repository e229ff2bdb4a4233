// Program entry: usage text, the component's names, the new-component start and the shipped
// example component.
#include "app/beamdialogseam.h"
#include "app/startup.h"
#include "Meba76qt/HolzGueten/holzbeiwerte.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "editor/beamdindialogs.h"
#include "editor/graphicsscene.h"
#include "editor/kolpitem.h"
#include "editor/kolpitemdialog.h"
#include "fe/fesingular.h"
#include "fe/kolpnet.h"
#include "kvtlib/kvtfile.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "model/kolptreeitem.h"
#include "model/programfolders.h"
#include "model/tests/printoptionfields.h"
#include "nad/naddisplay.h"
#include "nad/nadprint.h"
#include "nad/naselectdialog.h"
#include "nad/nadset.h"
#include "print/druckeindialog2.h"
#include "ui_druckeindialog2.h"
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/pvltablesheet.h"
#include "platform/orvowin/pvlview.h"
#include "platform/pvlview/pvldocument.h"
#include "platform/pvlview/pvlgraphic.h"
#include "platform/pvlview/pvlpagelayout.h"
#include "platform/pvlview/pvlpainter.h"
#include "tqvsbnw/calc/resultsources.h"
#include "tqvsbnw/calc/singularregions.h"
#include "pdflayout.h"
#include "tqvsbnw/designrun.h"
#include "testdata/support/captured.h"
#include "windowfixture.h"
#include "testdata/support/keptpictures.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QProcess>
#include <QStandardItem>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include <vtkDataSetMapper.h>
#include <vtkLookupTable.h>
#include <vtkRenderer.h>
#include <vtkScalarBarActor.h>
#include <vtkTextActor.h>

namespace {

QString programPath()
{
    return QStringLiteral(KOLPS_PROGRAM_DIR "/kolpsapp");
}

// Runs kolpsapp offscreen in folder with EXEC set; stdout, exit code.
std::pair<QString, int> runProgram(const QString &folder, const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("EXEC"), folder);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    p.start(programPath(), args);
    p.waitForFinished(60000);
    return {QString::fromLocal8Bit(p.readAllStandardOutput()), p.exitCode()};
}

// The example's detail point: the place of the largest utilisation of its check (model mm), 400
// mm above the window near its left edge, where the load of the top edge runs round the window
// (U 0.240; the net node nearest to it, as ShippedExampleCalculates finds by hand).
const struct {
    const char *name;
    double x, y;
} kExamplePoint = {"\xc3\x9c" "ber dem Fenster", -500.0, -1000.0};

// The example wall: 4000 x 2800 with a 1200 x 1200 window in the middle, 600 mm above the
// foot, and a line support along the foot (y grows downwards: the foot is y = +1400). Load case
// 1 ("Auflast" of the permanent action "Auflast") is 20 kN/m in y along the top edge, load case
// 2 ("Wind von links" of the variable action "Wind", category wind loads) 5 kN/m in x along the
// left edge; the check "Tragfähigkeit" (221) extremizes 1.0/1.35 G and 0/1.5 W. The print
// options are the print settings' "Standardwerte" (the check's utilisation contours among them),
// and a detail point of the check level "maximal" at the place of the largest utilisation prints
// the check's formula lines.
void fillExampleWall()
{
    MEBA95_DATA &d = meba95_data;
    d.wall.width = 4000.0;
    d.wall.height = 2800.0;
    d.openings << new KOLP_LOCH(-600.0, -400.0, 1200.0, 1200.0, 1);
    d.lineSupports << new KOLP_LINESUPPORT(-2000.0, 1400.0, 2000.0, 1400.0, 1, nullptr);

    EinwirkungsGruppe *actions = Create_EinwirkungsGruppe();
    Einwirkung *g = New_Einwirkung(actions, 0, 1, 1, 1, 10, "Auflast", 0, nullptr);
    New_Lastfall(g, 1, 1, 11, "Auflast", 0, nullptr, nullptr);
    Einwirkung *w = New_Einwirkung(actions, 1, 2, 8, 2, 12, "Wind", 0, nullptr);
    w->duration = 3;
    New_Lastfall(w, 1, 2, 13, "Wind von links", 0, nullptr, nullptr);
    Global_EinwirkungsGruppe = actions;

    auto *top = new KOLP_LINELOAD(-2000.0, -1400.0, 2000.0, -1400.0, 1, 0, nullptr);
    top->qmStart = top->qmEnd = 20.0;
    top->loadCase = 11;
    auto *wind = new KOLP_LINELOAD(-2000.0, -1400.0, -2000.0, 1400.0, 2, 0, nullptr);
    wind->qmStart = wind->qmEnd = 0.0;
    wind->qlStart = wind->qlEnd = 5.0;
    wind->loadCase = 13;
    d.lineLoads << top << wind;

    NachweisGruppe *checks = Create_NachweisGruppe(0, 1, 1, "Nachweise", 0, nullptr);
    Nachweis *n = New_NachweisGruppe_Nachweis(checks, 0, 1, 1, "Tragf\204higkeit", 221,
                                              Create_NachweisData(221, 10, 10, nullptr));
    Extremierung *e = New_Nachweis_Extremierung(n, 1, 1, 1, "Standardkombination");
    Add_Extremierung_Zeile(e, 1, g, 1.0, 1.35, 1.0, 1.0);
    Add_Extremierung_Zeile(e, 1, w, 0.0, 1.5, 0.6, 1.0);
    Global_NachweisGruppe = checks;

    setStandardPrintOptions(d.druckEinData);
    d.detailPoints << new DetailPunkt(nullptr, QString::fromUtf8(kExamplePoint.name), 0, 2, kExamplePoint.x,
                                      kExamplePoint.y, 0.0);
}

// The largest utilisation of check 221 at its node by hand, from the node's forces of the two
// load cases (the area buffer of the check run: one layer "Auflast" of the permanent action G,
// one "Wind von links" of the wind W).
//
// Layup Derix X-Lam "X-140/5s" (catalogue line 1, type 11): 40x 20y 20x 20y 40x, all C24; the
// wall has its outer layers in y, so the layers of code x run in the wall's y: d_x = 20 + 20 =
// 40 mm, d_y = 40 + 20 + 40 = 100 mm. The strengths of the layers that run in y (C24):
// f_t,0,k = 14.5 and f_c,0,k = 21 N/mm2; f_v,k = 2.3 N/mm2 of the type, f_tor,k = 2.5 N/mm2 of
// the line; boards b = a = 185 mm; shear after the board section (method 1); gamma_M of glulam
// in the annex 1.3.
// The check run hands the extremization over as one case per k_mod: G alone (1.0 or 1.35 G) with
// the permanent class, k_mod 0.6 (glulam, service class 1), and G with the wind (1.0 or 1.35 G,
// 0 or 1.5 W: W leading, the only variable action) with the wind's "kurz", k_mod 0.9.
// Checks at a force triple (N/mm):
//   sigma_x = n_xx / d_x, sigma_y = n_yy / d_y against f_t,0,d (tension) or f_c,0,d (pressure);
//   tau_xy = T / d_x with T = |n_xy| a / b (the larger of tau_xy and tau_yx = T / d_y);
//   tau_tor = (a^2 |n_xy| / I_p) (b / 2) / g with I_p = 2 b^4 / 12 and g = 5 - 1 = 4 glue planes
//   between the five layer groups;
//   f_d = k_mod f_k / gamma_M; U the largest quotient.
// Each component's extreme lies at a corner of a case's factors, and each quotient grows with
// one component's magnitude: the governing group is the corner with the largest U. node: the net
// node whose rated value is checked, -1 for the node of the largest utilisation.
void expectUtilisationByHand(const APP_Result_Buffer &area, const APP_Result_Buffer &summary, int node = -1)
{
    // The inputs of the derivation as the example and the catalogue hold them.
    const KOLP_WAND &wall = meba95_data.wall;
    ASSERT_EQ(wall.userLayup, 0);
    ASSERT_EQ(wall.productLine, 1);
    ASSERT_EQ(wall.productType, 11);
    ASSERT_EQ(wall.outerLayerAxis, 1);
    ASSERT_EQ(wall.schubZiziva, 1);
    ASSERT_EQ(wall.brettBreite, 185);
    ASSERT_EQ(wall.brettAchs, 185);
    ASSERT_EQ(wall.fibreAngle, 0.0);
    const KOLP_AUFBAU *layup = wall.aufbau();
    ASSERT_NE(layup, nullptr);
    ASSERT_EQ(layup->anz_schichten, 5);
    ASSERT_EQ(layup->d_x, 100.0);
    ASSERT_EQ(layup->d_y, 40.0);
    ASSERT_NEAR(layup->f_v, 2.3, 1e-9);
    ASSERT_NEAR(layup->f_tor, 2.5, 1e-9);
    for (int i = 0; i < 5; ++i)
        if (layup->schicht[i].richtung == 0) {
            ASSERT_NEAR(layup->schicht[i].f_t0, 14500.0, 1e-6) << i;  // kN/m2
            ASSERT_NEAR(layup->schicht[i].f_c0, 21000.0, 1e-6) << i;
        }
    for (const auto &[ldc, expected] : {std::pair<int, double>{LDC_STAENDIG, 0.6}, {LDC_KURZ, 0.9}}) {
        double annexKmod = 0.0;
        ASSERT_EQ(materialKmod(MAT_BSH_EC, 0, 1, ldc, &annexKmod, nullptr), 1);
        ASSERT_NEAR(annexKmod, expected, 1e-12) << ldc;
    }
    ASSERT_NEAR(::gammaM(MAT_BSH_EC, 0, 0), 1.3, 1e-12);

    const double dX = 40.0, dY = 100.0, b = 185.0, a = 185.0, g = 4.0, gammaM = 1.3;
    const double Ip = 2.0 * std::pow(b, 4) / 12.0;
    auto U = [&](double kmod, double nxx, double nyy, double nxy) {
        const double ft0d = kmod * 14.5 / gammaM, fc0d = kmod * 21.0 / gammaM;
        const double fvd = kmod * 2.3 / gammaM, ftord = kmod * 2.5 / gammaM;
        auto normal = [&](double sigma) { return sigma < 0.0 ? -sigma / fc0d : sigma / ft0d; };
        const double T = std::fabs(nxy) * a / b;
        const double tauTor = (a * a * std::fabs(nxy) / Ip) * (b / 2.0) / g;
        return std::max({normal(nxx / dX), normal(nyy / dY), std::max(T / dX, T / dY) / fvd,
                         tauTor / ftord});
    };

    // The node of the largest utilisation.
    if (node < 0) {
        node = 0;
        for (int i = 1; i < summary.npoint; ++i)
            if (summary.values[size_t(i) * summary.ncomp + 36] >
                summary.values[size_t(node) * summary.ncomp + 36])
                node = i;
    }
    ASSERT_LT(node, summary.npoint);
    const double program = summary.values[size_t(node) * summary.ncomp + 36];

    // Its forces n_xx, n_yy, n_xy (components 6, 7, 8) of the permanent and the wind load case.
    ASSERT_EQ(area.rowCount(), 2);
    const double *layer[2] = {nullptr, nullptr};
    for (int k = 0; k < 2; ++k) {
        const Lastfall *lc = static_cast<const Lastfall *>(area.rows[size_t(k)]);
        ASSERT_NE(lc, nullptr);
        ASSERT_NE(lc->owner, nullptr);
        layer[lc->owner->head.type == 0 ? 0 : 1] =
            area.values.data() + size_t(k) * area.layerStride + size_t(node) * area.pointStride;
    }
    ASSERT_TRUE(layer[0] && layer[1]);
    int permanent = 0;  // the run's index of the permanent load case
    for (int k = 0; k < 2; ++k)
        if (static_cast<const Lastfall *>(area.rows[size_t(k)])->owner->head.type == 0)
            permanent = k;
    // A node of a singular region is rated per combination on the region's circles: every
    // combination at every place of the circle (every 2.5 degrees), from the load cases' own
    // field there.
    std::vector<std::array<double, 2 * 3>> places;
    const int region = singularRegionOfNode(node);
    if (region >= 0) {
        const SingularRegion &r = singularRegions()[size_t(region)];
        for (const FeSingularPoint &c : r.centres)
            for (int k = 0; k < 144; ++k) {
                const double x = c.x + r.radius * std::cos(2.0 * M_PI * k / 144.0);
                const double y = c.y + r.radius * std::sin(2.0 * M_PI * k / 144.0);
                double g[18], w[18];
                if (areaFieldAt(permanent, x, y, g) && areaFieldAt(1 - permanent, x, y, w))
                    places.push_back({g[6], g[7], g[8], w[6], w[7], w[8]});
            }
        ASSERT_FALSE(places.empty());
    } else {
        places.push_back({layer[0][6], layer[0][7], layer[0][8], layer[1][6], layer[1][7], layer[1][8]});
    }
    struct Case {
        double kmod;
        std::vector<double> wind;  // factors of W
    };
    double hand = 0.0;
    for (const auto &place : places)
        for (const Case &c : {Case{0.6, {0.0}}, Case{0.9, {0.0, 1.5}}})
            for (double fG : {1.0, 1.35})
                for (double fW : c.wind) {
                    auto n = [&](int k) { return fG * place[size_t(k)] + fW * place[size_t(3 + k)]; };
                    hand = std::max(hand, U(c.kmod, n(0), n(1), n(2)));
                }
    EXPECT_NEAR(program, hand, 0.02 * hand) << "node " << node;
}

// The launcher that runs a command under an X server of its own; empty when there is no Xvfb.
QString xvfbLauncher()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        return {};
    return QStringLiteral(KOLPS_SOURCE_DIR "/cmake/xvfb-test.sh");
}

// Starts kolpsexample on the component "wand" in folder: the program folders, the shipped data
// and folder as user and temporary folder; picture and print-list paths follow the component's
// arguments. Without a display it runs under an X server of its own, started by the tests'
// launcher cmake/xvfb-test.sh, whose exit code is the program's own: xvfb-run ends with 5 when it
// cannot remove its scratch folder at the end, which would hide the program's code. Under the sanitizer Mesa's software
// renderer leaves two blocks behind when it is unloaded with the child's GL display, in frames
// without a module name that no suppression can match: the child runs without the leak check
// (memory errors still end it with a failure).
void startExampleRun(QProcess &p, const QString &folder, const QStringList &outputs, const QString &xvfb)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("EXEC"), QDir(QStringLiteral(KOLPS_PROGRAM_DIR "/..")).absolutePath());
    env.insert(QStringLiteral("DATA"), QStringLiteral(KOLPS_SOURCE_DIR "/data"));
    env.insert(QStringLiteral("DRAM"), folder);
    env.insert(QStringLiteral("TEMP"), folder);
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (env.contains(QStringLiteral("ASAN_OPTIONS")))
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    QStringList args = {QStringLiteral(KOLPS_PROGRAM_DIR "/kolpsexample"), folder + QStringLiteral("/wand"),
                        QStringLiteral("0"), QStringLiteral("0")};
    args += outputs;
    if (qgetenv("DISPLAY").isEmpty())
        args.prepend(xvfb);
    const QString program = args.takeFirst();
    p.start(program, args);
}

} // namespace

TEST(Entry, WithoutArgumentPrintsUsageAndEndsWithZero)
{
    QTemporaryDir dir;
    const auto [out, code] = runProgram(dir.path(), {});
    EXPECT_EQ(out, QStringLiteral("usage: %1 Bauteilkennung\n").arg(programPath()));
    EXPECT_EQ(code, 0);
}

TEST(Entry, NewComponentWhoseWallDialogIsNotAcceptedEndsWithOne)
{
    QTemporaryDir dir;
    // Offscreen nobody answers the wall settings: the default, cancel.
    const auto [out, code] = runProgram(dir.path(), {dir.path() + QStringLiteral("/B7"), QStringLiteral("0"),
                                                     QStringLiteral("3")});
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/B7_03.inp")));
}

TEST(Entry, ComponentNamesFromIdentifierAndVariant)
{
    struct Case {
        const char *identifier;
        const char *variant;  // null: argument missing
        QStringList names;    // data, pvl, fem, ini, bin, trs, appbuf, kvt pvl, tmp pvl
    };
    const std::vector<Case> cases = {
        {"B7", "3",
         {"B7_03.inp", "B795_03.pvl", "B795_03_fem", "B795_03.ini", "B7_03.bin", "B7_03.trs",
          "B7appbuf_03.buf", "B7_KVT.pvl", "B7_tmp.pvl"}},
        {"B7", "12", {"B7_12.inp"}},
        {"B7", "x", {"B7_00.inp"}},
        {"B7", nullptr, {"B7_00.inp"}},
        {"Wand_Erdgesc", "1", {"Wand_Erdgesc_01.inp", "Wand_Erdgesc95_01.pvl"}},
    };
    qputenv("EXEC", "/opt/exec");
    for (const Case &c : cases) {
        std::vector<char *> argv = {const_cast<char *>("kolpsapp"), const_cast<char *>(c.identifier),
                                    const_cast<char *>("0"), const_cast<char *>(c.variant)};
        setComponentFromArguments(c.variant ? 4 : 3, argv.data());
        const QStringList got = {data_file_name, pvl_file_name,  fem_base_name,
                                 ini_file_name,  bin_file_name,  trs_file_name,
                                 appbuf_file_name, kvt_pvl_file_name, tmp_pvl_file_name};
        EXPECT_EQ(got.mid(0, c.names.size()), c.names) << c.identifier << " " << (c.variant ? c.variant : "-");
    }
    EXPECT_EQ(program_folder, QStringLiteral("/opt/exec/7q-kolps/"));
    EXPECT_EQ(sibling_data_folder, QStringLiteral("/opt/exec/7q-tqv90/data/"));
    qunsetenv("EXEC");
}

TEST(Entry, StandardButtonsSpeakGermanAfterTheTranslatorIsInstalled)
{
    const QString installed =
        QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
    if (!QFile::exists(QStringLiteral(":translations/qtbase_de.qm")) && !QFile::exists(installed))
        GTEST_SKIP() << "no qtbase_de.qm on this machine (Debian package qttranslations5-l10n)";
    std::unique_ptr<QTranslator> translator = installQtBaseTranslator();
    ASSERT_NE(translator, nullptr);
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    translator.reset();  // uninstalls itself
    QDialogButtonBox english(QDialogButtonBox::Cancel);
    EXPECT_EQ(english.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
}

TEST(Entry, StartUpInstallsTheEditorsBeamCheckDialogs)
{
    const BeamDialogMakers previous = setBeamDialogMakers({});
    installBeamDialogs();
    const BeamDialogMakers &makers = beamDialogMakers();
    ASSERT_NE(makers.beam, nullptr);
    ASSERT_NE(makers.timberCheck, nullptr);
    ASSERT_NE(makers.steelCheck, nullptr);
    KOLP_NW_SETTINGS settings{};
    std::unique_ptr<QDialog> timber(makers.timberCheck(nullptr, &settings, 0.65));
    std::unique_ptr<QDialog> steel(makers.steelCheck(nullptr, &settings));
    EXPECT_NE(qobject_cast<BeamDinDialog *>(timber.get()), nullptr);
    EXPECT_NE(qobject_cast<BeamStDinDialog *>(steel.get()), nullptr);
    setBeamDialogMakers(previous);
}

TEST_F(WindowTest, NewComponentOpensWallSettingsWithoutCancelBeforeTheWindowShows)
{
    bool seen = false;
    kvt::scriptAction([&seen](QWidget *box) {
        auto *d = qobject_cast<KOLPItemDialog *>(box);
        EXPECT_NE(d, nullptr);
        if (d) {
            auto *buttons = d->findChild<QDialogButtonBox *>();
            EXPECT_NE(buttons, nullptr);
            if (buttons) {
                EXPECT_FALSE(buttons->button(QDialogButtonBox::Cancel)->isEnabled());
            }
        }
        EXPECT_EQ(main_window, nullptr);
        seen = true;
        return 0;
    });
    auto w = open();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(w->startCancelled);
    EXPECT_FALSE(w->isVisible());
    // The new component prints as the print settings' "Standardwerte" say (its check results with
    // the utilisation contours), not with every option off.
    DRUCKEIN_DATA standard;
    setStandardPrintOptions(standard);
    const DRUCKEIN_DATA &o = meba95_data.druckEinData;
    EXPECT_EQ(o.ulsAreaFlags, 0x29);
    expectSamePrintOptions(o, standard);
}

TEST_F(WindowTest, ApplicationNumberChoosesTheModeOfANewComponentOnly)
{
    for (const auto &[application, mode] : std::vector<std::pair<int, int>>{{106, 0}, {107, 1}}) {
        writeDescription(application);
        calc_mode = CALC_FALTWERK;
        KVTScriptAnswer(1);
        auto w = open();
        EXPECT_FALSE(w->startCancelled);
        EXPECT_EQ(calc_mode, mode) << application;
        // A new plate is a "Platte" with its "Platteneinstellungen", a new wall a "Wand".
        EXPECT_STREQ(meba95_data.wall.name, mode == CALC_PLATTE ? "Platte" : "Wand");
        EXPECT_EQ(w->wandAct->text(), mode == CALC_PLATTE ? QStringLiteral("Platteneinstellungen")
                                                          : QStringLiteral("Wandeinstellungen"));
    }
    // An existing component keeps its stored mode.
    writeDescription(106);
    writeProject([] { calc_mode = CALC_PLATTE; });
    auto w = open();
    EXPECT_EQ(calc_mode, CALC_PLATTE);
    EXPECT_EQ(w->wandAct->text(), QStringLiteral("Platteneinstellungen"));
    EXPECT_EQ(KVTScriptPending(), 0);
}

// The shipped example is what the data file writer writes for the example wall. With
// KOLPS_WRITE_EXAMPLE=1 the test writes it anew into examples/wand/.
TEST_F(WindowTest, ShippedExampleIsTheWritersFile)
{
    writeProject(fillExampleWall);
    dropExampleChecks();
    QFile written(data_file_name);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    const QString shipped = QStringLiteral(KOLPS_SOURCE_DIR "/examples/wand/wand_00.inp");
    if (qEnvironmentVariableIntValue("KOLPS_WRITE_EXAMPLE") == 1)
        writeFile(shipped, text);
    QFile f(shipped);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), text);
}

TEST_F(WindowTest, ShippedExampleOpensWithoutMessage)
{
    ASSERT_TRUE(startShippedExample(dir.path()));
    EXPECT_EQ(basic_name, QStringLiteral("Beispielwand"));
    EXPECT_EQ(mainWindowTitle(), QStringLiteral("7Q-KOLP, Beispielwand [*]"));

    bool boxShown = false;
    kvt::scriptAction([&boxShown](QWidget *) {
        boxShown = true;
        return 0;
    });
    EXPECT_EQ(meba95_data.read_data(), 53);
    EXPECT_EQ(meba95_data.newProject, 0);
    EXPECT_EQ(meba95_data.openings.size(), 1);
    EXPECT_EQ(meba95_data.lineSupports.size(), 1);
    EXPECT_EQ(meba95_data.lineLoads.size(), 2);
    EXPECT_EQ(Count_EinwirkungsGruppe_Einwirkungen(Global_EinwirkungsGruppe), 2);
    EXPECT_EQ(Count_NachweisGruppe_Nachweise(Global_NachweisGruppe), 1);
    // The window reads the project itself, as the program does once at start.
    resetWindowProject();
    dropExampleChecks();

    auto w = open();
    EXPECT_FALSE(boxShown);
    EXPECT_FALSE(w->startCancelled);
    EXPECT_EQ(w->wallItem->polygon().boundingRect(), QRectF(-2000.0, -1400.0, 4000.0, 2800.0));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("7Q-KOLP, Beispielwand [*]"));
    // Stored without results, the freshly copied example has nothing unsaved: no "*" in the
    // title, and "Ende" asks nothing.
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_EQ(meba95_data.calc_state, meba95_data.loadedCalcState);
    // Its opening and its line support show in the tree and the scene.
    EXPECT_EQ(w->lochGroup->rowCount(), 1);
    EXPECT_EQ(w->lineSupportGroup->rowCount(), 1);
    EXPECT_EQ(w->scene->items().size(), 6);  // wall, opening, support, two line loads, detail point
    KVTScriptClear();
    w.reset();
    dropExampleChecks();
}

// The start installs the counter of the component's active checks by type: the annex print of the
// shipped example (check 221, a timber wall) holds the timber tables before the checks editor was
// ever opened, and the next print after the user picked the other shipped annex shows its values.
TEST_F(WindowTest, ShippedExamplePrintsTheTimberAnnexTables)
{
    for (const char *name : {"wand_00.inp", "wand.kvt"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/examples/wand/") + QLatin1String(name),
                                dir.path() + QLatin1Char('/') + QLatin1String(name)));
    QList<QPair<const char *, QByteArray>> saved;
    for (const char *name : {"EXEC", "DATA", "DRAM"})
        saved.append({name, qgetenv(name)});
    qputenv("EXEC", QFile::encodeName(dir.path()));
    qputenv("DATA", QByteArrayLiteral(KOLPS_SOURCE_DIR "/data"));
    qputenv("DRAM", QFile::encodeName(dir.path()));
    const QByteArray identifier = QFile::encodeName(dir.path() + QStringLiteral("/wand"));
    Set_CurOb_Component(identifier.constData());
    std::vector<char *> argv = {const_cast<char *>("kolpsapp"), const_cast<char *>(identifier.constData()),
                                const_cast<char *>("0"), const_cast<char *>("0")};
    setComponentFromArguments(4, argv.data());
    resetNadModule();
    setNadCheckCounter(nullptr);
    ASSERT_EQ(meba95_data.read_data(), 53);
    EXPECT_EQ(countEc5Checks(), 0);  // nothing counts before the start installs the counter

    installEditorsAndCalculation();
    EXPECT_EQ(countEc5Checks(), 1);
    EXPECT_EQ(countEc2Checks() + countEc3Checks() + countEc9Checks(), 0);
    // An inactive check does not count.
    Nachweis *check = Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0);
    Set_Nachweis_Aktiv(check, 0);
    EXPECT_EQ(countEc5Checks(), 0);
    Set_Nachweis_Aktiv(check, 1);
    const auto print = [] { return captured(printAllNadTables); };
    const std::string german = print();
    EXPECT_NE(german.find(" Ausgew\204hlte Nachweisparameter des nationalen Anhangs\n Deutschland\n"),
              std::string::npos);
    EXPECT_NE(german.find(" k\316\\cr\316r = 2.0/fv,k   f\201r Nadelholz\n"), std::string::npos);
    EXPECT_NE(german.find(" (NA.20)  \n"), std::string::npos);
    EXPECT_EQ(german.find("EN 1992"), std::string::npos);
    EXPECT_EQ(german.find("EN 1993"), std::string::npos);

    // The user picks "EC-Standardparameter" in the annex selection.
    NA_SelectDialog dialog;
    dialog.show();
    QRadioButton *standard = nullptr;
    for (QRadioButton *b : dialog.annexButtons())
        if (b->text() == QStringLiteral("EC-Standardparameter"))
            standard = b;
    ASSERT_NE(standard, nullptr);
    standard->setChecked(true);
    dialog.storedata();
    const std::string other = print();
    EXPECT_NE(other.find(" EC-Standardparameter\n"), std::string::npos);
    EXPECT_NE(other.find("k\316\\cr\316r = 0.67   f\201r Voll- und Brettschichtholz\n"), std::string::npos);
    EXPECT_EQ(other.find("2.0/fv,k"), std::string::npos);
    EXPECT_EQ(other.find("(NA.20)"), std::string::npos);
    EXPECT_EQ(other.find("Gipskarton"), std::string::npos);

    setNadCheckCounter(nullptr);
    resetNadModule();
    for (const auto &e : saved)
        qputenv(e.first, e.second);
}

// The shipped example end to end: "Berechnung starten" runs meshex, solvex and the design-check
// run on it; the load sums of the analysis are the hand values of its loads (20 kN/m over the
// 4 m top edge, 5 kN/m over the 2.8 m left edge), the supports carry them, and the area view
// shows the results of load case 1.
TEST_F(WindowTest, ShippedExampleCalculates)
{
    ShippedExampleRun run(dir.path());
    auto w = open();
    ASSERT_TRUE(w->calcAct->isEnabled());
    EXPECT_FALSE(w->ergMenu->isEnabled());
    w->calcAct->trigger();
    EXPECT_FALSE(designRunAborted());
    EXPECT_TRUE(meba95_data.calc_state & 0x10);
    EXPECT_TRUE(meba95_data.statusLabel->text().startsWith(QStringLiteral("Berechnung der Nachweise")));
    // The results show at once: the contour view of load case 1, the menu "Ergebnisse" active.
    EXPECT_EQ(w->modeCombo->currentData().toInt(), 1);
    EXPECT_TRUE(w->ergMenu->isEnabled());
    EXPECT_EQ(w->resultTypeCombo->currentData(TypeRole).toInt(), int(LastfallType));
    EXPECT_EQ(w->loadCaseCombo->currentIndex(), 0);
    EXPECT_FALSE(w->areaViewContour.isHidden());
    // The line support, entered from (-2000/1400) to (2000/1400) along the bottom edge: its
    // diagram runs from that start A to that end E.
    w->modeCombo->setCurrentIndex(w->modeCombo->findData(7));
    for (int i = 0; i < w->lineResultList->count(); ++i)
        if (w->lineResultList->item(i)->data(TypeRole).toInt() == LineSupportItemType)
            w->lineResultList->setCurrentRow(i);
    EXPECT_TRUE(w->lineView.positionAxisTitle.startsWith(QStringLiteral("s [mm] von A(-2000/1400) ----- E(2000/1400)")))
        << w->lineView.positionAxisTitle.toStdString();
    w->modeCombo->setCurrentIndex(w->modeCombo->findData(1));
    // Its colours read as the print list's pictures: blue at the lowest value, red at the
    // highest, the bands between as on paper.
    {
        auto *lut = vtkLookupTable::SafeDownCast(w->areaViewContour.mapper->GetLookupTable());
        ASSERT_NE(lut, nullptr);
        const double *range = lut->GetTableRange();
        ASSERT_LT(range[0], range[1]);
        for (int band = 0; band < 5; ++band) {
            double rgb[3];
            lut->GetColor(range[0] + 0.25 * band * (range[1] - range[0]), rgb);
            const QColor paper = pvlContourColour(band, 5);
            EXPECT_NEAR(rgb[0], paper.redF(), 0.03) << band;
            EXPECT_NEAR(rgb[1], paper.greenF(), 0.03) << band;
            EXPECT_NEAR(rgb[2], paper.blueF(), 0.03) << band;
        }
    }

    // Load and reaction sums of the in-plane pass (kN with "Berechnung in kN und m").
    const double unit = meba95_data.unitsKNm ? 1.0 : 1000.0;
    const QList<FeSummary> &sums = meba95_data.kolp.summaries;
    ASSERT_EQ(sums.size(), 2);
    const double loads[2][2] = {{0.0, 20.0 * 4.0}, {5.0 * 2.8, 0.0}};  // x, y per load case
    for (int lc = 0; lc < 2; ++lc) {
        SCOPED_TRACE(lc + 1);
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(std::fabs(sums[lc].values[k]), loads[lc][k] * unit, 1e-6 * unit);
            EXPECT_NEAR(sums[lc].values[k] + sums[lc].values[3 + k], 0.0, 1e-3 * unit);
        }
    }

    // The support reactions of the check run (the values its print list and its diagrams show):
    // along the line support, the reactions per length (kN/m) summed over the support's length
    // carry the loads, 80 kN across it in load case 1 and 14 kN along it in load case 2, in the
    // example's unit system and in the other one.
    auto supportSums = [](int lc) {
        const APP_Result_Buffer *lines = nullptr;
        for (APP_Result_Buffer *b : appResultList)
            if (b->owner == 3 && b->resultType == 2)
                lines = b;
        std::pair<double, double> sum{0.0, 0.0};  // along (component 6), across (component 7)
        if (!lines)
            return sum;
        int p = 0;
        for (const FeLineResult &r : meba95_data.kolp.lineResultList) {
            for (int k = 0; k < r.nodeNumbers.size(); ++k, ++p) {
                if (k == 0)
                    continue;
                const FeNetNode *a = meba95_data.kolp.nodeAt(r.nodeNumbers[k - 1] - 1);
                const FeNetNode *b = meba95_data.kolp.nodeAt(r.nodeNumbers[k] - 1);
                const double *v1 = lines->values.data() + size_t(lc) * lines->layerStride +
                                   size_t(p - 1) * lines->pointStride;
                const double *v2 = v1 + lines->pointStride;
                const double length = a && b ? std::hypot(b->x - a->x, b->y - a->y) / 1000.0 : 0.0;
                sum.first += 0.5 * (v1[6] + v2[6]) * length;
                sum.second += 0.5 * (v1[7] + v2[7]) * length;
            }
        }
        return sum;
    };
    const int exampleUnits = meba95_data.unitsKNm;
    for (int units : {exampleUnits ? 0 : 1, exampleUnits}) {
        SCOPED_TRACE(meba95_data.unitsKNm);
        ASSERT_FALSE(meba95_data.kolp.lineResultList.isEmpty());
        const std::pair<double, double> lc1 = supportSums(0), lc2 = supportSums(1);
        EXPECT_NEAR(std::fabs(lc1.second), 80.0, 0.01 * 80.0);
        EXPECT_NEAR(std::fabs(lc2.first), 14.0, 0.01 * 14.0);
        meba95_data.unitsKNm = units;
        w->setDirty(1, 1, 1);  // as the settings do when the unit system changes
        w->calcAct->trigger();
        EXPECT_FALSE(designRunAborted());
    }

    // The area view of load case 1 (the first entry of the result types).
    w->modeCombo->setCurrentIndex(w->modeCombo->findData(1));
    EXPECT_EQ(w->resultTypeCombo->currentData(TypeRole).toInt(), int(LastfallType));
    EXPECT_FALSE(w->areaViewContour.isHidden());
    EXPECT_GE(w->areaViewContour.log.count(QStringLiteral("showResult")), 1);
    const APP_Result_Buffer *area = nullptr;
    for (APP_Result_Buffer *b : appResultList)
        if (b->owner == 1 && b->resultType == 2)
            area = b;
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->npoint, meba95_data.kolp.netNodes.size());
    EXPECT_EQ(area->rowCount(), 2);

    // The check summary of the panel: column 36 the largest utilisation of every node, a finite
    // value below the 99.9 of a layup the check cannot rate; its largest one by hand.
    const APP_Result_Buffer *summary = nullptr;
    for (APP_Result_Buffer *b : appResultList)
        if (b->owner == 1 && b->resultType % 100 == 15)
            summary = b;
    ASSERT_NE(summary, nullptr);
    ASSERT_GT(summary->ncomp, 36);
    double largest = 0.0;
    for (int i = 0; i < summary->npoint; ++i)
        largest = std::max(largest, summary->values[size_t(i) * summary->ncomp + 36]);
    EXPECT_GT(largest, 0.0);
    EXPECT_LT(largest, 99.9);
    expectUtilisationByHand(*area, *summary);
    // The window's upper corners govern: re-entrant corners of the in-plane field, rated by the
    // field at the layup's thickness r from the corner, which is largest next to a node on that
    // circle (that node, just outside the region, carries the same value).
    int governingNode = 0;
    for (int i = 0; i < summary->npoint; ++i)
        if (summary->values[size_t(i) * summary->ncomp + 36] > summary->values[size_t(governingNode) * summary->ncomp + 36])
            governingNode = i;
    const FeNetNode &governing = meba95_data.kolp.netNodes[governingNode];
    const SingularRegion *corner = nullptr;
    for (const SingularRegion &r : singularRegions())
        if (!corner || std::hypot(governing.x - r.centre.x, governing.y - r.centre.y) <
                           std::hypot(governing.x - corner->centre.x, governing.y - corner->centre.y))
            corner = &r;
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->centre.kind, FeSingularPoint::OpeningCorner);
    EXPECT_EQ(corner->centre.y, -400.0);
    EXPECT_LT(std::hypot(governing.x - corner->centre.x, governing.y - corner->centre.y), 1.1 * corner->radius)
        << governing.x << ", " << governing.y;
    EXPECT_NEAR(meba95_data.checkValue, largest, 1e-12);
    // The example's detail point of level "maximal" above the window carries its node's value:
    // its "Max. Ausnutzung" in the check list (three decimals) is the node's rated value, which
    // is the hand value of the node's forces.
    ASSERT_EQ(meba95_data.detailPoints.size(), 1);
    const DetailPunkt *point = meba95_data.detailPoints[0];
    EXPECT_EQ(point->level, 2);
    ASSERT_GE(point->linkId, 0);
    ASSERT_LT(point->linkId, summary->npoint);
    const double nodeValue = summary->values[size_t(point->linkId) * summary->ncomp + 36];
    expectUtilisationByHand(*area, *summary, point->linkId);
    QFile checkList(QFile::decodeName(KVTComponentFile("NWLB.PVL")));
    ASSERT_TRUE(checkList.open(QIODevice::ReadOnly));
    const QByteArray listText = checkList.readAll();
    const int block = listText.indexOf("\316HDetailpunkt \232ber dem Fenster: ");
    ASSERT_GE(block, 0) << listText.left(2000).toStdString();
    const int maximum = listText.indexOf("Max. Ausnutzung:  U = ", block);
    ASSERT_GT(maximum, block);
    const double printed = listText.mid(maximum + 22, 8).split(' ').value(0).toDouble();
    EXPECT_NEAR(printed, nodeValue, 0.0005 + 1e-9) << listText.mid(block, 3000).toStdString();
    EXPECT_GT(nodeValue, 0.1);

    // A steel beam and the check of steel and aluminium beams, whose section the run cannot
    // build (the component's data folder holds no profile table): the status names the
    // unchecked beam instead of a plain "abgeschlossen".
    auto *steel = new KOLP_BEAM(-1800, 1000, -1000, 1000, 1, -99, nullptr);
    steel->materialType = MAT_STAHLBLECH;
    steel->setProfile(QStringLiteral("HE100B"));
    steel->calcSectionValues();
    meba95_data.beams.append(steel);
    ASSERT_NE(newExampleCheck(1, "Stahl", 211), nullptr);
    w->setDirty(1, 1, 1);
    ASSERT_TRUE(w->calcAct->isEnabled());
    w->calcAct->trigger();
    EXPECT_FALSE(designRunAborted());
    EXPECT_EQ(designRunUncheckedNotes().size(), 1u);
    EXPECT_EQ(meba95_data.statusLabel->text(),
              QStringLiteral("Berechnung der Nachweise abgeschlossen, 1 Stab nicht nachgewiesen"));

    // Without the beam, a deflection check whose check points give no span: the status counts
    // a check not made, not a beam.
    delete meba95_data.beams.takeLast();
    Nachweis *deflection = newExampleCheck(2, "Holz: Durchbiegung", 222);
    ASSERT_NE(deflection, nullptr);
    static_cast<NachweisData *>(deflection->data)->ints[1] = 1;  // w_fin
    meba95_data.wall.verfNchw = 1;
    meba95_data.wall.scheibePoints.clear();
    meba95_data.wall.plattePoints.clear();
    w->setDirty(1, 1, 1);
    w->calcAct->trigger();
    EXPECT_FALSE(designRunAborted());
    EXPECT_TRUE(meba95_data.beams.isEmpty());
    EXPECT_EQ(meba95_data.statusLabel->text(),
              QString::fromUtf8("Berechnung der Nachweise abgeschlossen, 1 Nachweis nicht geführt"));

    w.reset();
    dropExampleChecks();
}

// The print list of the calculated example, as "Druckvorschau" writes it and hands it to the
// viewer: the load sums of each load case are the hand sums of its line load (80 kN down on the
// top edge, 14 kN along the left edge), the supports' sum its negative; the check "Tragfähigkeit"
// has its heading in the check results; the summary shows the component's largest utilisation;
// the contents list the chapters in their order.
TEST_F(WindowTest, ShippedExamplePrintList)
{
    ShippedExampleRun run(dir.path());
    auto w = open();
    ASSERT_TRUE(w->calcAct->isEnabled());
    w->calcAct->trigger();
    ASSERT_TRUE(meba95_data.calc_state & 0x10);
    meba95_data.druckEinData.printLoadCaseResults = 1;
    meba95_data.druckEinData.printLoadSums = 1;
    const int views = Count_PVL_View_Calls();
    // The installation's data: the check definitions the list describes (in the component's data
    // folder), the drawings it names.
    ASSERT_TRUE(useInstalledChecksAndData(dir.path()));
    w->printPreviewAct->trigger();
    EXPECT_EQ(KVTScriptPending(), 0);
    EXPECT_EQ(Count_PVL_View_Calls(), views + 1);
    if (QWidget *viewer = Last_PVL_View_Window())
        viewer->close();
    QFile file(pvl_file_name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string list = file.readAll().toStdString();

    // Per load case its heading, then the rows "Lasten" and "Auflager" with x, y, z in kN.
    const double hand[2][3] = {{0.0, 80.0, 0.0}, {14.0, 0.0, 0.0}};
    const size_t sumsAt = list.find(". Lastsummen");
    ASSERT_NE(sumsAt, std::string::npos);
    size_t at = sumsAt;
    for (int lc = 0; lc < 2; ++lc) {
        SCOPED_TRACE(lc + 1);
        at = list.find("#SHOWTABLE", at);
        ASSERT_NE(at, std::string::npos);
        double loads[3] = {0, 0, 0}, reactions[3] = {0, 0, 0};
        const size_t rowAt = list.find("  Lasten ", at);
        ASSERT_EQ(std::sscanf(list.c_str() + rowAt, " Lasten %lf %lf %lf", &loads[0], &loads[1], &loads[2]), 3);
        const size_t reactionAt = list.find("  Auflager ", rowAt);
        ASSERT_EQ(std::sscanf(list.c_str() + reactionAt, " Auflager %lf %lf %lf", &reactions[0], &reactions[1],
                              &reactions[2]),
                  3);
        // The sum line below them (its sign byte first): equilibrium in every direction.
        const size_t sumAt = list.find('\n', reactionAt) + 1;
        double total[3] = {1, 1, 1};
        ASSERT_EQ(std::sscanf(list.c_str() + sumAt + 3, "%lf %lf %lf", &total[0], &total[1], &total[2]), 3);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(std::fabs(loads[k]), hand[lc][k], 1e-3) << k;
            EXPECT_NEAR(reactions[k], -loads[k], 1e-3) << k;
            EXPECT_NEAR(total[k], 0.0, 1e-3) << k;
        }
        at = reactionAt;
    }

    // One level-2 heading of the check among the check results, its contour block under it.
    const size_t checksAt = list.find(". Nachweisergebnisse");
    const size_t summaryAt = list.find(". Zusammenfassung");
    ASSERT_TRUE(checksAt != std::string::npos && summaryAt != std::string::npos && checksAt < summaryAt);
    const std::string checkChapter = list.substr(checksAt, summaryAt - checksAt);
    size_t headings = 0;
    for (size_t p = checkChapter.find("\316H\316@"); p != std::string::npos; p = checkChapter.find("\316H\316@", p + 1)) {
        const size_t text = checkChapter.find(". ", p) + 2;
        headings += checkChapter.compare(text, 15, "Tragf\204higkeit\316r") == 0;
    }
    EXPECT_EQ(headings, 1u);
    EXPECT_NE(checkChapter.find("Tragf\204higkeit Fl\204chenergebnisse"), std::string::npos);

    // The summary: the component's largest utilisation, which the check summary of the nodes holds.
    const APP_Result_Buffer *summary = nullptr;
    for (APP_Result_Buffer *b : appResultList)
        if (b->owner == 1 && b->resultType % 100 == 15)
            summary = b;
    ASSERT_NE(summary, nullptr);
    double largest = 0.0;
    for (int i = 0; i < summary->npoint; ++i)
        largest = std::max(largest, summary->values[size_t(i) * summary->ncomp + 36]);
    EXPECT_NEAR(meba95_data.checkValue, largest, 1e-9);
    char line[160];
    std::snprintf(line, sizeof line, "Ges\316r\316b = %.3f %s 1 \210 ", meba95_data.checkValue,
                  meba95_data.checkValue < 1.0005 ? "\363" : ">");
    EXPECT_NE(list.find(line, summaryAt), std::string::npos) << line;

    // The viewer's contents: the chapters in their order; the first page as a picture.
    PvlDocument doc;
    ASSERT_TRUE(doc.read(pvl_file_name, component_base));
    const PvlLayout layout(doc);
    const QString outline = layout.outlineDump();
    int previous = -1;
    for (const char *chapter : {"Eingabedaten Wandscheibe aus Brettsperrholz", "Systembeschreibung",
                                "Einwirkungen / Lasten", "Nachweise", "Lastfallergebnisse", "Lastsummen",
                                "Nachweisergebnisse", "Zusammenfassung"}) {
        const int found = outline.indexOf(QString::fromLatin1(chapter), previous + 1);
        EXPECT_GT(found, previous) << chapter << "\n" << outline.toStdString();
        previous = std::max(found, previous);
    }
    ASSERT_FALSE(layout.pages().empty());
    EXPECT_TRUE(keepPicture(PvlPainter(layout).render(int(layout.pages().size()) - 1, 80), "examplelist.png"));

    w.reset();
    dropExampleChecks();
}

// The code line of a drawing block that begins with start; null when there is none.
const std::string *codeLine(const PvlBlock &block, const std::string &start)
{
    for (const std::string &line : block.codes)
        if (line.compare(0, start.size(), start) == 0)
            return &line;
    return nullptr;
}

// The print settings end to end: "System grafisch" unticked in the print-settings dialog and OK,
// the project saved and opened again: the box is still unticked and the print list has no system
// graphic; "Restore Defaults" and OK bring it back.
TEST_F(WindowTest, PrintSettingsKeptInTheProjectDecideTheSystemGraphic)
{
    ShippedExampleRun run(dir.path());
    ASSERT_TRUE(QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/data/nachweis.def"), dir.path() + "/nachweis.def"));
    auto w = open();
    bool shownTicked = true;
    auto settings = [&](const std::function<void(DruckEinDialog2 *)> &edit) {
        kvt::scriptAction([&edit, &shownTicked](QWidget *box) {
            auto *d = qobject_cast<DruckEinDialog2 *>(box);
            if (!d)
                return 0;
            shownTicked = d->ui->gbSystemGraf->isChecked();
            edit(d);
            d->ui->buttonBox->button(QDialogButtonBox::Ok)->click();
            return 1;
        });
        w->DruckEinstellungen();
        EXPECT_EQ(KVTScriptPending(), 0);
    };
    auto restoreDefaults = [](DruckEinDialog2 *d) {
        d->ui->buttonBox->button(QDialogButtonBox::RestoreDefaults)->click();
    };
    // The level-2 heading of the system graphic (not the chapter "Eingabedaten Wandscheibe ...").
    auto systemGraphic = [&w] {
        w->printPreviewAct->trigger();
        if (QWidget *viewer = Last_PVL_View_Window())
            viewer->close();
        QFile file(pvl_file_name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().contains(". Wandscheibe\n");
    };
    settings(restoreDefaults);
    EXPECT_EQ(meba95_data.druckEinData.systemPlotFlags, 0xBF);
    EXPECT_TRUE(systemGraphic());
    settings([](DruckEinDialog2 *d) { d->ui->gbSystemGraf->setChecked(false); });
    EXPECT_EQ(meba95_data.druckEinData.systemPlotFlags, 0xBE);
    EXPECT_TRUE(w->isWindowModified());
    ASSERT_EQ(meba95_data.write_data(), 0);

    // Opened again from the file.
    w.reset();
    resetWindowProject();
    dropExampleChecks();
    w = open();
    EXPECT_EQ(meba95_data.druckEinData.systemPlotFlags, 0xBE);
    EXPECT_FALSE(systemGraphic());
    settings(restoreDefaults);
    EXPECT_FALSE(shownTicked);
    EXPECT_TRUE(systemGraphic());
    w.reset();
    dropExampleChecks();
}

// The support diagrams of the example's load cases in the print list, in both unit systems of
// the analysis: the foot support (fixed along and across the line) carries the top edge's
// 20 kN/m across the line, so the diagram pm integrates to 20 kN/m x 4 m = 80 kN in load case 1,
// and the left edge's 5 kN/m x 2.8 m = 14 kN along the line in load case 2. The numbers agree in
// both unit systems.
TEST_F(WindowTest, ShippedExampleSupportDiagrams)
{
    ShippedExampleRun run(dir.path());
    auto w = open();
    ASSERT_TRUE(useInstalledChecksAndData(dir.path()));
    std::vector<double> first;
    for (int units : {1, 0}) {
        SCOPED_TRACE(units);
        meba95_data.unitsKNm = units;
        w->setDirty(1, 1, 1);  // as the settings do when the unit system changes
        w->calcAct->trigger();
        ASSERT_TRUE(meba95_data.calc_state & 0x10);
        DRUCKEIN_DATA &o = meba95_data.druckEinData;
        o.printLoadCaseResults = 1;
        o.lineLoadCaseFlags = 0x1;
        o.lineSupportLoadCaseFlags = 0x2;
        o.areaLoadCaseFlags = 0x1 | 0x8;  // the displacement pictures
        const std::string list = previewedPrintList(*w);
        const size_t chapter = list.find("Linienlagerergebnisse");
        ASSERT_NE(chapter, std::string::npos);
        // Per load case the diagrams pl and pm of the support, each with its integral.
        std::vector<std::pair<std::string, double>> integrals;
        for (size_t at = list.find("\256p", chapter); at != std::string::npos; at = list.find("\256p", at + 1)) {
            const std::string name = list.substr(at + 1, 2);
            // "Integral der Linie" with its value on the label's next line.
            const size_t intAt = list.find("Integral der Linie", at);
            ASSERT_NE(intAt, std::string::npos);
            const size_t valueAt = list.find("\256", intAt);
            ASSERT_NE(valueAt, std::string::npos);
            integrals.push_back({name, std::atof(list.c_str() + valueAt + 1)});
        }
        ASSERT_EQ(integrals.size(), 4u);
        EXPECT_EQ(integrals[0].first, "pl");
        EXPECT_EQ(integrals[1].first, "pm");
        // The integral is the area under the analysis's per-length support forces at the net
        // nodes (as the result view integrates them); it meets the load within 0.3 % (80.101
        // and 13.960 kN in this net); the load-sum table gives the reactions exactly.
        EXPECT_NEAR(std::fabs(integrals[0].second), 0.0, 0.05);
        EXPECT_NEAR(std::fabs(integrals[1].second), 80.0, 0.25);
        EXPECT_NEAR(std::fabs(integrals[2].second), 14.0, 0.05);
        EXPECT_NEAR(std::fabs(integrals[3].second), 0.0, 0.05);
        EXPECT_NE(list.find("pm [kN/m]", chapter), std::string::npos);
        // The other unit system is a second analysis of the same net: its integrals agree within
        // 0.01 kN (0.008 kN seen), the rounding of the two solver runs.
        for (size_t i = 0; i < first.size(); ++i)
            EXPECT_NEAR(integrals[i].second, first[i], 0.01) << i;
        for (const auto &entry : integrals)
            first.push_back(entry.second);
    }
    // The page of the first load case's support diagrams as a picture.
    PvlDocument doc;
    ASSERT_TRUE(doc.read(pvl_file_name, component_base));
    const PvlLayout layout(doc);
    int page = -1;
    for (const PvlOutlineEntry &e : layout.outline())
        if (page < 0 && e.text.contains(QStringLiteral("Linienlagerergebnisse")))
            page = e.page;
    ASSERT_GE(page, 0);
    EXPECT_TRUE(keepPicture(PvlPainter(layout).render(page, 80), "supportdiagrams.png"));

    // The pictures of the first load case's displacements: u_y, the second picture, has its
    // largest magnitude under the loaded top edge, at the top of the picture as on screen.
    std::vector<const PvlItem *> pictures;
    int picturePage = -1;
    for (size_t p = 0; p < layout.pages().size(); ++p)
        for (const PvlItem &item : layout.pages()[p].items)
            if (item.kind == PvlItem::Graphic && codeLine(doc.blocks()[size_t(item.block)], " 72 ")) {
                if (pictures.empty())
                    picturePage = int(p);
                pictures.push_back(&item);
            }
    ASSERT_GE(pictures.size(), 2u);
    const PvlItem &uy = *pictures[1];
    const std::string *range = codeLine(doc.blocks()[size_t(uy.block)], " 72 ");
    double lo = 0, hi = 0;
    ASSERT_EQ(std::sscanf(range->c_str(), " 72 %lf %lf", &lo, &hi), 2);
    const QColor largest = std::fabs(hi) > std::fabs(lo) ? pvlContourColour(11, 12) : pvlContourColour(0, 12);
    double top = 1e9;
    const PvlPage &onPage = layout.pages()[size_t(picturePage)];
    for (const PvlItem &item : onPage.items)
        if (&item == &uy)
            for (int k = item.shapeBegin; k < item.shapeEnd; ++k) {
                const PvlShape &shape = onPage.shapes[size_t(k)];
                if (shape.kind == PvlShape::Fill && shape.color.rgb() == largest.rgb() &&
                    shape.points.boundingRect().right() < uy.x + uy.w)
                    top = std::min(top, shape.points.boundingRect().center().y());
                // a fine net's bands come as one picture: its highest dot of that colour
                if (shape.kind == PvlShape::Picture && shape.image && shape.rect.left() < uy.x + uy.w) {
                    const QImage &image = *shape.image;
                    for (int y = 0; y < image.height() && top > 1e8; ++y)
                        for (int x = 0; x < image.width(); ++x)
                            if (qAlpha(image.pixel(x, y)) == 255 && QColor(image.pixel(x, y)).rgb() == largest.rgb()) {
                                top = shape.rect.top() + (y + 0.5) / image.height() * shape.rect.height();
                                break;
                            }
                }
            }
    EXPECT_LT(top, uy.y + uy.h * 0.25) << lo << " " << hi;
    EXPECT_TRUE(keepPicture(PvlPainter(layout).render(picturePage, 80), "contourpictures.png"));
}

// The run command's example run: kolpsexample calculates the shipped example, saves the picture
// of its results and writes the print list as a PDF file whose text holds the result chapters.
TEST(Entry, ExampleRunWritesThePrintListAsPdf)
{
    const QString xvfb = xvfbLauncher();
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty() || (qgetenv("DISPLAY").isEmpty() && xvfb.isEmpty()))
        GTEST_SKIP() << "needs pdftotext and a display or Xvfb";
    QTemporaryDir dir;
    for (const char *name : {"wand_00.inp", "wand.kvt"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/examples/wand/") + QLatin1String(name),
                                dir.filePath(QLatin1String(name))));
    const QString pdf = dir.filePath(QStringLiteral("kolpsapp.pdf"));
    QProcess p;
    startExampleRun(p, dir.path(), {dir.filePath(QStringLiteral("kolpsapp.png")), pdf}, xvfb);
    ASSERT_TRUE(p.waitForFinished(300000));
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    EXPECT_EQ(p.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("kolpsexample: print list of the results saved as ") + pdf));
    // The run's notes, which the window shows only on request, go to standard output.
    EXPECT_TRUE(out.contains(QStringLiteral("kolpsexample: Fehlermeldungen und Warnungen: "))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("bewertet im Abstand r = "))) << out.toStdString();
    // The contour pictures of the example's net (about 53 000 triangles) are one picture each: the
    // list stays about 1 MB (as polygons per band and triangle it was 30 MB, a page of them took a
    // reader 14 s to draw).
    EXPECT_LT(QFileInfo(pdf).size(), 5 << 20);
    QProcess text;
    text.start(pdftotext, {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    // The check chapter shows where and why: the utilisation contours of the check, then the
    // formula lines of the detail point at the governing place, whose largest utilisation is the
    // component's.
    int previous = -1;
    for (const char *chapter : {"Lastfallergebnisse", "Lastsummen", "Nachweisergebnisse",
                                "Tragf\u00e4higkeit Fl\u00e4chenergebnisse", "Gesamtausnutzung U",
                                "Detailnachweispunkte", "Nachweis der Lastkombinationen", "fv,d =",
                                "Max. Ausnutzung: U =", "Zusammenfassung", "Gesamtausnutzung aller Nachweise"}) {
        const int at = words.indexOf(QString::fromUtf8(chapter), previous + 1);
        EXPECT_GT(at, previous) << chapter;
        previous = std::max(previous, at);
    }
    // Its pages as a reader sees them: every word on the page, apart from the others and free of
    // drawn lines.
    if (pdflayout::toolsPresent()) {
        const pdflayout::Faults f = pdflayout::faultsOf(pdf);
        EXPECT_TRUE(f.ok);
        EXPECT_TRUE(f.outside.isEmpty()) << f.outside.join('\n').toStdString();
        EXPECT_TRUE(f.over.isEmpty()) << f.over.join('\n').toStdString();
        EXPECT_TRUE(f.crossed.isEmpty()) << f.crossed.join('\n').toStdString();
        const QString kept = keptPicturePath(QStringLiteral("runlist.pdf"));
        if (!kept.isEmpty()) {
            QFile::remove(kept);
            QFile::copy(pdf, kept);
        }
    }
    const QRegularExpression pointMaximum(QStringLiteral("Max\\. Ausnutzung: U = ([0-9.]+)"));
    const QRegularExpression overall(QStringLiteral("u\\s*max,Ges\\s*= ([0-9.]+)"));
    const QRegularExpressionMatch point = pointMaximum.match(words), total = overall.match(words);
    ASSERT_TRUE(point.hasMatch() && total.hasMatch()) << words.toStdString();
    // The detail point above the window is not the governing place: the window's upper corners
    // are, rated at the layup's thickness from the corner.
    EXPECT_LE(point.captured(1).toDouble(), total.captured(1).toDouble());
    EXPECT_TRUE(words.contains(QStringLiteral("Ecke von \u00d6ffnung"))) << words.toStdString();
}

// The run command's example program never sits waiting: the example with an own layup whose
// last layer runs in y is refused at "Berechnung starten" with a modal message; kolpsexample
// writes the message to standard error and ends at once with code 3.
TEST(Entry, ExampleRunEndsOnAModalMessage)
{
    const QString xvfb = xvfbLauncher();
    if (qgetenv("DISPLAY").isEmpty() && xvfb.isEmpty())
        GTEST_SKIP() << "needs a display or Xvfb";
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/examples/wand/wand.kvt"),
                            dir.filePath(QStringLiteral("wand.kvt"))));
    QFile example(QStringLiteral(KOLPS_SOURCE_DIR "/examples/wand/wand_00.inp"));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = example.readAll().split('\n');
    // The wall takes its own layup (x, y, y: three C24 layers of 40 mm) with its product values.
    ASSERT_EQ(lines[2], QByteArray(" 1 1 11 0 0 1"));
    ASSERT_TRUE(lines[7].endsWith(" 0"));
    lines[2] = " 1 1 11 0 1 1";
    lines[6] = " Eigen";
    QByteArray layers = " 0 0  120.000000  0.000000  0.000000  0.000000 0.000000 3";
    for (int direction : {0, 1, 1})
        layers += "\n " + QByteArray::number(direction) + "  0 5  40.000000\n"
                  " 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0 -1 -1";
    lines[7] = layers;
    lines[8] = " 2.500000 1.250000 2.500000 0.650000 50.000000 0 0";
    QFile own(dir.filePath(QStringLiteral("wand_00.inp")));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write(lines.join('\n'));
    own.close();

    const QString picture = dir.filePath(QStringLiteral("kolpsapp.png"));
    QProcess p;
    startExampleRun(p, dir.path(), {picture}, xvfb);
    const bool ended = p.waitForFinished(60000);
    if (!ended) {
        p.kill();
        p.waitForFinished(10000);
    }
    ASSERT_TRUE(ended) << "kolpsexample still waits after a minute";
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 3) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral(
        "kolpsexample: a message stopped the run (Berechnung starten):\nFehler\n"
        "Die erste und letzte Brettsperrholzschicht müssen immer in x-Richtung zeigen!\n")))
        << err.toStdString();
    EXPECT_FALSE(QFile::exists(picture));
}

// A mechanism in the window: the example's only line support made free along its length holds
// the wall neither in x nor against rotation. "Berechnung starten" shows one German box with
// solvex's own reason, the status line says that the calculation failed, no results are shown and
// the state has no result bits. Held again, the same window calculates the example.
TEST_F(WindowTest, MechanismIsReportedAndTheExampleCalculatesAfterIt)
{
    ShippedExampleRun run(dir.path());
    auto w = open();
    ASSERT_EQ(meba95_data.lineSupports.size(), 1);
    KOLP_LINESUPPORT *support = meba95_data.lineSupports[0];
    ASSERT_EQ(support->modeAlong, 1);
    support->modeAlong = 0;  // "Verschiebung in Längsrichtung: frei"
    w->setDirty(1, 1, 1);

    std::vector<QString> boxes;
    for (int i = 0; i < 3; ++i)
        kvt::scriptAction([&boxes](QWidget *box) {
            boxes.push_back(box->windowTitle() + QLatin1Char('|') + kvt::messageText(box));
            return 1;
        });
    ASSERT_TRUE(w->calcAct->isEnabled());
    w->calcAct->trigger();
    KVTScriptClear();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral(
        "Info|Die Scheibenberechnung ist fehlgeschlagen (solvex).\nMeldung von solvex: Zero Error: Node ")))
        << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("Das System ist verschieblich")));
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Berechnung fehlgeschlagen: es liegen keine Ergebnisse vor"));
    EXPECT_EQ(meba95_data.calc_state & 0x1c, 0);
    EXPECT_FALSE(w->modeCombo->isEnabled());
    EXPECT_EQ(w->modeCombo->currentData().toInt(), 0);
    EXPECT_TRUE(w->calcAct->isEnabled());
    for (const FeNetNode &n : meba95_data.kolp.netNodes)
        EXPECT_TRUE(n.inPlaneResults.isEmpty());

    // Held along its length again: the example calculates in the same window.
    support->modeAlong = 1;
    w->setDirty(1, 1, 1);
    boxes.clear();
    kvt::scriptAction([&boxes](QWidget *box) {
        boxes.push_back(box->windowTitle() + QLatin1Char(0x7c) + kvt::messageText(box));
        return 1;
    });
    w->calcAct->trigger();
    KVTScriptClear();
    // No box at all: the run's notes of how the window's corners and the support's ends are
    // rated ask for no answer and keep no result from showing. They stand in the table the
    // user opens from the menu "Berechnung".
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? std::string() : boxes[0].toStdString());
    EXPECT_FALSE(designRunAborted());
    ASSERT_TRUE(w->runNotesAct->isEnabled());
    EXPECT_TRUE(w->calcMenu->actions().contains(w->runNotesAct));
    EXPECT_EQ(w->runNotesAct->text().remove(QLatin1Char('&')), QStringLiteral("Meldungen der Berechnung"));
    QString table;
    kvt::scriptAction([&table](QWidget *box) {
        table = box->windowTitle() + QLatin1Char('\n');
        keepPicture(box->grab(), QStringLiteral("run_notes_on_request.png"));
        // The user narrows the window: the lines wrap anew within it.
        box->resize(900, box->height());
        QCoreApplication::processEvents();
        if (QTableWidget *grid = PVL_Table_Sheet_Widget())
            for (int r = 0; r < grid->rowCount(); ++r) {
                table += (grid->item(r, 0) ? grid->item(r, 0)->text() : QString()) + QLatin1Char('\n');
                // Each line wrapped within the visible width, its row as high as its lines.
                EXPECT_LE(grid->columnWidth(0), grid->viewport()->width());
                const QRect lines = grid->fontMetrics().boundingRect(
                    QRect(0, 0, grid->columnWidth(0) - 8, 10000), Qt::TextWordWrap, grid->item(r, 0)->text());
                EXPECT_GE(grid->rowHeight(r), lines.height());
                EXPECT_LE(grid->rowHeight(r), lines.height() + 2 * grid->fontMetrics().height());
            }
        keepPicture(box->grab(), QStringLiteral("run_notes_narrowed.png"));
        return 0;
    });
    w->runNotesAct->trigger();
    KVTScriptClear();
    EXPECT_TRUE(table.startsWith(QStringLiteral("Fehlermeldungen und Warnungen\n"))) << table.toStdString();
    EXPECT_TRUE(table.contains(QStringLiteral("bewertet im Abstand r = "))) << table.toStdString();
    EXPECT_TRUE(meba95_data.calc_state & 0x10);
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Berechnung der Nachweise abgeschlossen"));
    EXPECT_TRUE(w->modeCombo->isEnabled());
    const QList<FeSummary> &sums = meba95_data.kolp.summaries;
    ASSERT_EQ(sums.size(), 2);
    const double unit = meba95_data.unitsKNm ? 1.0 : 1000.0;
    EXPECT_NEAR(std::fabs(sums[0].values[1]), 20.0 * 4.0 * unit, 1e-6 * unit);  // 20 kN/m x 4 m

    // The contours of n_yy, as the area view shows the results after the run: below them the
    // places rated on a circle and its radius, the panel's thickness; the legend's labels whole.
    const int contours = w->modeCombo->findData(1);
    ASSERT_GE(contours, 0);
    w->modeCombo->setCurrentIndex(contours);
    const int nyy = w->resultQuantityCombo->findText(QStringLiteral("nyy"));
    ASSERT_GE(nyy, 0);
    w->resultQuantityCombo->setCurrentIndex(nyy);
    VtkErgArea &view = w->areaViewContour;
    ASSERT_TRUE(view.renderer->HasViewProp(view.regionsLabel));
    const QString regions = QString::fromUtf8(view.regionsLabel->GetInput());
    const QString radius = QStringLiteral("Im Abstand bewertet (Kreis r = %1 mm um die Stelle):")
                               .arg(std::lround(panelThickness(meba95_data)));
    EXPECT_TRUE(regions.startsWith(radius + QLatin1Char('\n'))) << regions.toStdString();
    EXPECT_TRUE(regions.contains(QStringLiteral("\u00d6ffnung"))) << regions.toStdString();
    EXPECT_TRUE(regions.contains(QStringLiteral("Linienlager"))) << regions.toStdString();
    char label[64];
    std::snprintf(label, sizeof label, view.scalarBar->GetLabelFormat(), -102.3);
    EXPECT_STREQ(label, "-102.3");

    w.reset();
    dropExampleChecks();
}

// After a new calculation of a component with a cut line, "System" shows the panel fitted to
// its pane (the whole panel in the view and filling it but for the fit's margin), as "F" would.
TEST_F(WindowTest, SystemIsFittedAfterARecalculationWithACutLine)
{
    ShippedExampleRun run(dir.path());
    auto w = open();
    w->setGeometry(0, 0, 1600, 1000);
    w->show();
    w->slotFitPage();  // as the start-up does
    QCoreApplication::processEvents();
    const auto fitted = [&w](const char *when) {
        SCOPED_TRACE(when);
        QCoreApplication::processEvents();
        ASSERT_TRUE(w->view->isVisible());
        const QRectF panel = w->view->scene()->itemsBoundingRect();
        const QRectF seen = visibleSceneRect(w->view);
        const QString sizes = QStringLiteral("%1 x %2 shown of %3 x %4")
                                  .arg(seen.width()).arg(seen.height())
                                  .arg(panel.width()).arg(panel.height());
        EXPECT_TRUE(seen.adjusted(-1, -1, 1, 1).contains(panel)) << sizes.toStdString();
        EXPECT_GT(std::max(panel.width() / seen.width(), panel.height() / seen.height()), 0.9)
            << sizes.toStdString();
        if (!qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES"))
            w->screen()->grabWindow(0).save(qEnvironmentVariable("KOLPS_KEEP_PICTURES") +
                                            QStringLiteral("/system_%1.png").arg(when));
    };
    w->calcAct->trigger();
    ASSERT_TRUE(meba95_data.calc_state & 0x10);
    QCoreApplication::processEvents();
    // a horizontal cut line through the wall, drawn in "System"
    w->modeCombo->setCurrentIndex(w->modeCombo->findData(0));
    auto *c = new KOLP_CUTLINE(1);
    c->points << QPointF(-1500, 0) << QPointF(1500, 0);
    w->addCutLine(c);
    w->modeCombo->setCurrentIndex(w->modeCombo->findData(1));
    QCoreApplication::processEvents();
    w->modeCombo->setCurrentIndex(w->modeCombo->findData(0));
    fitted("before");
    // an input change drops the results; the new calculation shows the contours with the cut
    // line's diagram, then "System"
    w->setDirty(1, 1, 1);
    w->calcAct->trigger();
    ASSERT_TRUE(meba95_data.calc_state & 0x10);
    QCoreApplication::processEvents();
    w->modeCombo->setCurrentIndex(w->modeCombo->findData(0));
    fitted("after");
}
