#include "app/startup.h"

#include "app/beamdialogseam.h"
#include "app/calcseam.h"
#include "app/editorsseam.h"
#include "app/mainwindow.h"
#include "editor/beamdindialogs.h"
#include "editor/beamitemdialog.h"
#include "editor/editorhost.h"
#include "editor/kolpcalcdialog.h"
#include "kvtlib/kvtfile.h"
#include "model/kolpdata.h"
#include "model/programfolders.h"
#include "nachweise/nchwedit.h"
#include "nachweise/nchweinst.h"
#include "nad/naddisplay.h"
#include "nad/naselectdialog.h"
#include "orvoextr/extrem/appresultfile.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/einwtree.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "platform/orvowin/curob.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/pvlview.h"
#include "platform/orvowin/script.h"
#include "platform/os/numlocale.h"
#include "platform/text/dostext.h"
#include "tqvsbnw/calc/resultsources.h"
#include "tqvsbnw/designrun.h"

#include <QVTKOpenGLNativeWidget.h>

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSurfaceFormat>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <new>

namespace {

// The application of the window: memory that an event's handler could not get (a container's
// std::bad_alloc that no step of the calculation, the print or the save caught) ends that
// handler with a German message, never the program by an abort.
class KolpsApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::bad_alloc &) {
            reportOutOfMemory();
            return false;
        }
    }

private:
    static void reportOutOfMemory()
    {
        static bool showing = false;
        if (showing)
            return;
        showing = true;
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"),
                        QStringLiteral("Speicher nicht ausreichend: der Vorgang wurde abgebrochen."),
                        QMessageBox::Ok);
        kvt::execModal(&box, QMessageBox::Ok, "Speicher");
        showing = false;
    }
};

} // namespace

int variantIndexArgument(int argc, char **argv)
{
    int index = 0;
    if (argc > 3 && argv[3] && std::sscanf(argv[3], "%d", &index) != 1)
        index = 0;
    return index;
}

void setComponentFromArguments(int argc, char **argv)
{
    KVTSetComponentPath(argv[1]);
    const QString base = QString::fromLocal8Bit(argv[1]);
    const int index = variantIndexArgument(argc, argv);
    const QString exec = QString::fromLocal8Bit(qgetenv("EXEC"));
    // The private data path keeps its file-system bytes: they name a folder.
    const QByteArray dataPath(CurOb_Privat_Datapath());
    setProgramFolders(exec);
    Set_CurOb_Privat_Datapath(dataPath.constData());
    Set_KVT_Data_Path(dataPath.constData());
    basic_name = fromDosText(CurOb_Basicname());
    setComponentFileNames(base, index);
}

int initProgramHelp()
{
    const char *data = CurOb_Privat_Datapath();
    const std::string folder = std::string(data ? data : ".") + "/help";
    // F1 in the print-list viewer: the page of the viewer (the print settings have their own).
    Set_PVL_View_Help("druckliste");
    return Init_Helpview(folder.c_str(), "7Q_KOLPS.HLP");
}

void installBeamDialogs()
{
    BeamDialogMakers makers;
    makers.beam = [](QWidget *parent, KOLP_TreeItem *node) -> QDialog * {
        return new BeamItemDialog(parent, node);
    };
    makers.timberCheck = [](QWidget *parent, KOLP_NW_SETTINGS *settings, double betaN) -> QDialog * {
        return new BeamDinDialog(parent, settings, betaN);
    };
    makers.steelCheck = [](QWidget *parent, KOLP_NW_SETTINGS *settings) -> QDialog * {
        return new BeamStDinDialog(parent, settings);
    };
    setBeamDialogMakers(makers);
}

void installEditorsAndCalculation()
{
    // "Einwirkungsverwaltung" edits the load structure in the actions dialog
    setActionsEditor(Window_Edit_Einwirkungen);
    // the checks command edits the checks in "Verwaltung der Nachweise"
    setChecksEditor([] { return Window_Edit_Nachweise(nullptr); });
    // The main window runs the analysis (and re-reads stored results) through the data object.
    setCalLastfaelle([](bool onlyLoad) { return meba95_data.cal_lastfaelle(onlyLoad); });
    // After the analysis the window starts the design-check run over the analysis results.
    installDesignRunSources();
    setDesignRun(startDesignRun);
    // The export file of a check run (".EX2") carries the actions and the checks through these
    // services; without them its actions-and-checks section stays empty.
    Install_Loadcase_Export_Services();
    Install_Nachweis_Export_Services();
    // The annex prints (load factors, the tables of the Eurocodes) follow the checks the
    // component holds.
    setNadCheckCounter(Count_Active_Group_Nachweise_Of_Typ);
    // Actions, load cases and checks take the user's comments ("benutzerdefinierte
    // Anmerkungen"): the data file keeps them and the print list shows them.
    Set_Einw_Comment_Flags(1, 0, 1, 0);
    Set_Nachweis_Comment_Switch(1);
}

std::unique_ptr<QTranslator> installQtBaseTranslator()
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":translations/qtbase_de")) &&
        !translator->load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

void installUserLocale()
{
    QLocale numbers = QLocale::c();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    QLocale::setDefault(numbers);
}

int kolpsMain(int argc, char **argv, const std::function<void(MainWindow *)> &shown)
{
    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
    QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat(false));
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    auto app = std::make_unique<KolpsApplication>(argc, argv);
    osResetNumericLocale();
    qputenv("QT_SCALE_FACTOR", "1.0");
    QCoreApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
    QCoreApplication::setApplicationName(QCoreApplication::translate("main", "7Q-KOLPS"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orvo GmbH"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    initPlatformGlue();

    if (argc <= 1) {
        std::printf("usage: %s Bauteilkennung\n", argv[0]);
        std::fflush(stdout);
        return 0;
    }
    setComponentFromArguments(argc, argv);
    installUserLocale();
    std::unique_ptr<QTranslator> translator = installQtBaseTranslator();
    initProgramHelp();
    auto font = std::make_unique<QFont>(QStringLiteral("Arial"), 10);
    QApplication::setFont(*font);
    calc_mode = CALC_SCHEIBE;
    setNaSelectDialogMaker(makeNaSelectDialog);
    installBeamDialogs();
    installEditorsAndCalculation();
    installReadReportBox();

    installMessageLine(nullptr);
    auto window = std::make_unique<MainWindow>();
    window->setWindowTitle(mainWindowTitle());
    window->setWindowIcon(QIcon(QStringLiteral(":/holz2.ico")));
    if (!window->startCancelled) {
        main_window = window.get();
        setEditorHost(window.get());
        installMessageLine(window->statusLabel);
        window->show();
        window->slotFitPage();
        window->setAttribute(Qt::WA_AlwaysShowToolTips);
        if (shown)
            shown(window.get());
        QApplication::exec();
    }
    removeMessageLine();
    window.reset();
    // The result buffers of the last run go with the window (their list is a static object,
    // destroyed at exit without its buffers).
    Free_APP_Result_Buffers();
    font.reset();
    translator.reset();
    app.reset();
    return 1;
}
