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
#include "windowfixture.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardItem>
#include <QPushButton>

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
// foot, and a line support along the foot (y grows downwards: the foot is y = +1400).
void fillExampleWall()
{
    MEBA95_DATA &d = meba95_data;
    d.wall.width = 4000.0;
    d.wall.height = 2800.0;
    d.openings << new KOLP_LOCH(-600.0, -400.0, 1200.0, 1200.0, 1);
    d.lineSupports << new KOLP_LINESUPPORT(-2000.0, 1400.0, 2000.0, 1400.0, 1, nullptr);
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
    resetProject();  // the window reads the project itself, as the program does once at start

    auto w = open();
    EXPECT_FALSE(boxShown);
    EXPECT_FALSE(w->startCancelled);
    EXPECT_EQ(w->wallItem->polygon().boundingRect(), QRectF(-2000.0, -1400.0, 4000.0, 2800.0));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("7Q-KOLP, Beispielwand [*]"));
    // Its opening and its line support show in the tree and the scene.
    EXPECT_EQ(w->lochGroup->rowCount(), 1);
    EXPECT_EQ(w->lineSupportGroup->rowCount(), 1);
    EXPECT_EQ(w->scene->items().size(), 3);
    KVTScriptClear();
}
