// Program entry: usage text, the component's names, the new-component start and the shipped
// example component.
#include "app/beamdialogseam.h"
#include "app/startup.h"
#include "editor/beamdindialogs.h"
#include "editor/graphicsscene.h"
#include "editor/kolpitem.h"
#include "editor/kolpitemdialog.h"
#include "model/kolprecords.h"
#include "model/kolptreeitem.h"
#include "model/programfolders.h"
#include "orvoextr/appresult.h"
#include "tqvsbnw/calc/resultsources.h"
#include "tqvsbnw/designrun.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardItem>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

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

// The example wall: 4000 x 2800 with a 1200 x 1200 window in the middle, 600 mm above the
// foot, and a line support along the foot (y grows downwards: the foot is y = +1400). Load case
// 1 ("Auflast", permanent) is 20 kN/m in y along the top edge, load case 2 ("Wind", variable)
// 5 kN/m in x along the left edge; the check "Tragfähigkeit" (221) extremizes 1.0/1.35 G and
// 0/1.5 W.
void fillExampleWall()
{
    MEBA95_DATA &d = meba95_data;
    d.wall.width = 4000.0;
    d.wall.height = 2800.0;
    d.openings << new KOLP_LOCH(-600.0, -400.0, 1200.0, 1200.0, 1);
    d.lineSupports << new KOLP_LINESUPPORT(-2000.0, 1400.0, 2000.0, 1400.0, 1, nullptr);

    EinwirkungsGruppe *actions = Create_EinwirkungsGruppe();
    Einwirkung *g = New_Einwirkung(actions, 0, 1, 1, 1, 10, "Eigengewicht und Auflast", 0, nullptr);
    New_Lastfall(g, 1, 1, 11, "Auflast", 0, nullptr, nullptr);
    Einwirkung *w = New_Einwirkung(actions, 1, 2, 1, 2, 12, "Wind", 0, nullptr);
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
}

void dropExampleChecks()
{
    Free_NachweisGruppe(Global_NachweisGruppe);
    Global_NachweisGruppe = nullptr;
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
    }
    // An existing component keeps its stored mode.
    writeDescription(106);
    writeProject([] { calc_mode = CALC_PLATTE; });
    auto w = open();
    EXPECT_EQ(calc_mode, CALC_PLATTE);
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
    for (const char *name : {"wand_00.inp", "wand.kvt"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/examples/wand/") + QLatin1String(name),
                                dir.path() + QLatin1Char('/') + QLatin1String(name)));
    qputenv("EXEC", QFile::encodeName(dir.path()));
    const QByteArray identifier = QFile::encodeName(dir.path() + QStringLiteral("/wand"));
    Set_CurOb_Component(identifier.constData());
    std::vector<char *> argv = {const_cast<char *>("kolpsapp"), const_cast<char *>(identifier.constData()),
                                const_cast<char *>("0"), const_cast<char *>("0")};
    setComponentFromArguments(4, argv.data());
    qunsetenv("EXEC");
    EXPECT_EQ(basic_name, QStringLiteral("Beispielwand"));
    EXPECT_EQ(mainWindowTitle(), QStringLiteral("7Q-KOLP, Beispielwand [*]"));

    bool boxShown = false;
    kvt::scriptAction([&boxShown](QWidget *) {
        boxShown = true;
        return 0;
    });
    EXPECT_EQ(meba95_data.read_data(), 50);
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
    // Its opening and its line support show in the tree and the scene.
    EXPECT_EQ(w->lochGroup->rowCount(), 1);
    EXPECT_EQ(w->lineSupportGroup->rowCount(), 1);
    EXPECT_EQ(w->scene->items().size(), 5);  // wall, opening, support, two line loads
    KVTScriptClear();
    w.reset();
    dropExampleChecks();
}

// The shipped example end to end: "Berechnung starten" runs meshex, solvex and the design-check
// run on it; the load sums of the analysis are the hand values of its loads (20 kN/m over the
// 4 m top edge, 5 kN/m over the 2.8 m left edge), the supports carry them, and the area view
// shows the results of load case 1.
TEST_F(WindowTest, ShippedExampleCalculates)
{
    for (const char *name : {"wand_00.inp", "wand.kvt"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/examples/wand/") + QLatin1String(name),
                                dir.path() + QLatin1Char('/') + QLatin1String(name)));
    QList<QPair<const char *, QByteArray>> saved;
    for (const char *name : {"EXEC", "DRAM", "TEMP", "DATA"})
        saved.append({name, qgetenv(name)});
    qputenv("EXEC", QFile::encodeName(dir.path()));
    const QByteArray identifier = QFile::encodeName(dir.path() + QStringLiteral("/wand"));
    Set_CurOb_Component(identifier.constData());
    std::vector<char *> argv = {const_cast<char *>("kolpsapp"), const_cast<char *>(identifier.constData()),
                                const_cast<char *>("0"), const_cast<char *>("0")};
    setComponentFromArguments(4, argv.data());
    // The analysis programs of the build, the scratch folders in the test's folder.
    const QString exec = QDir(QStringLiteral(KOLPS_PROGRAM_DIR "/..")).absolutePath();
    qputenv("EXEC", QFile::encodeName(exec));
    setProgramFolders(exec);
    for (const char *name : {"DRAM", "TEMP", "DATA"})
        qputenv(name, QFile::encodeName(dir.path()));
    setCalLastfaelle([](bool onlyLoad) { return meba95_data.cal_lastfaelle(onlyLoad); });
    installDesignRunSources();
    setDesignRun(startDesignRun);
    auto restore = [&] {
        setDesignRun({});
        for (const auto &e : saved)
            qputenv(e.first, e.second);
    };

    auto w = open();
    ASSERT_TRUE(w->calcAct->isEnabled());
    w->calcAct->trigger();
    EXPECT_FALSE(designRunAborted());
    EXPECT_TRUE(meba95_data.calc_state & 0x10);
    EXPECT_TRUE(meba95_data.statusLabel->text().startsWith(QStringLiteral("Berechnung der Nachweis")));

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
    // value below the 99.9 of a layup the check cannot rate.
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

    w.reset();
    dropExampleChecks();
    restore();
}
