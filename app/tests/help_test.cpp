// The help pages the program ships: every topic the sources name (help calls, help buttons of the
// sheets, the help topics of the dialogs) and every check type's topic in the shipped check
// definitions has its page under data/help, and the help viewer shows it; "Hilfe" in the main
// window opens the main page through the program's own help set-up.
#include "app/beamdialogseam.h"
#include "app/startup.h"
#include "model/kolploads.h"
#include "model/kolppoints.h"
#include "model/kolptreeitem.h"
#include "model/resultcaptions.h"
#include "platform/orvowin/curob.h"
#include "platform/orvowin/helpview.h"
#include "editor/kolpitemdialog.h"
#include "editor/kolpitemdialogform.h"
#include "app/editorsseam.h"
#include "nachweise/nchwedit.h"
#include "nachweise/nchwverwaltung.h"
#include "orvoextr/einwirkung/einwdialog.h"
#include "testdata/support/sheetsteps.h"
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QKeyEvent>
#include <QWindow>
#include <QComboBox>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

const char *const kHelpFolder = KOLPS_SOURCE_DIR "/data/help";

// The topic keys the sources name: the string literals of a statement that calls the help viewer,
// places a help button or hands a help topic to a dialog (test folders left out).
std::map<QString, QString> topicsOfTheSources()
{
    static const char *const markers[] = {"Helpview(",         "Add_Help_to_PS(", "Add_Einw_Sheet_Buttons(",
                                          "ElementItemDialog(", "HELP_KEY",        "helpKey",
                                          "helpTopic",         "setHelpTopic(",   "HelpTopic = ",
                                          "HelpTopic[] = ",
                                          "Set_PVL_View_Help("};
    const QRegularExpression literal(QStringLiteral("\"([A-Za-z_][A-Za-z0-9_]*)\""));
    std::map<QString, QString> topics;
    QDirIterator it(QStringLiteral(KOLPS_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(int(qstrlen(KOLPS_SOURCE_DIR)) + 1);
        if (relative.startsWith(QLatin1String("build")) || relative.contains(QLatin1String("tests/")))
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            const QString line = lines[i].trimmed();
            if (line.startsWith(QLatin1String("//")))
                continue;
            bool marked = false;
            for (const char *m : markers)
                marked = marked || line.contains(QLatin1String(m));
            if (!marked)
                continue;
            // A call that goes on in the next line.
            const QString statement =
                line.endsWith(QLatin1Char(';')) || i + 1 >= lines.size() ? line : line + lines[i + 1];
            for (auto m = literal.globalMatch(statement); m.hasNext();)
                topics.emplace(m.next().captured(1), relative);
        }
    }
    return topics;
}

// The help topics of the shipped check types: the bracketed keys of the definition file.
std::set<QString> topicsOfTheCheckTypes()
{
    QFile f(QStringLiteral(KOLPS_SOURCE_DIR "/data/nachweis.def"));
    std::set<QString> topics;
    if (!f.open(QIODevice::ReadOnly))
        return topics;
    const QByteArray text = f.readAll();
    const QRegularExpression key(QStringLiteral("\u00AE([A-Z][A-Z0-9_]*)\u00AF"));
    for (auto m = key.globalMatch(QString::fromLatin1(text)); m.hasNext();)
        topics.insert(m.next().captured(1));
    return topics;
}

// The title the help window shows for a topic: "Hilfe – " and the title of the topic's page.
QString helpTitleOf(const QString &topic)
{
    QFile f(QStringLiteral("%1/7Q_KOLPS/%2.html").arg(QLatin1String(kHelpFolder), topic));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<no page %1>").arg(topic);
    const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    const QRegularExpressionMatch m = title.match(QString::fromUtf8(f.readAll()));
    return m.hasMatch() ? QString::fromUtf8("Hilfe – ") + m.captured(1).trimmed()
                        : QStringLiteral("<untitled %1>").arg(topic);
}

QString shownTitle()
{
    QWidget *help = kvt::helpWindow();
    return help && help->isVisible() ? help->windowTitle() : QString();
}

void hideHelp()
{
    if (QWidget *h = kvt::helpWindow())
        h->hide();
}

// The help window stands on the screen and beside the window it helps with, not over it.
void expectBeside(QWidget *window)
{
    QWidget *help = kvt::helpWindow();
    ASSERT_NE(help, nullptr);
    const QRect screen = help->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(help->frameGeometry())) << help->frameGeometry().y() << "+"
                                                       << help->frameGeometry().height();
    // Beside it whenever one side leaves the help a readable width (300 pixels).
    const QRect owner = window ? window->frameGeometry() : QRect();
    const int room = std::max(screen.right() - owner.right(), owner.left() - screen.left()) - 4;
    if (window && room >= 300) {
        EXPECT_FALSE(help->frameGeometry().intersects(window->frameGeometry()))
            << window->windowTitle().toStdString();
    }
}

QString shownText()
{
    auto *w = qobject_cast<QTextBrowser *>(kvt::helpWindow());
    return w ? w->toPlainText() : QString();
}

} // namespace

TEST(HelpPages, EveryTopicTheProgramNamesHasAShownPage)
{
    std::map<QString, QString> topics = topicsOfTheSources();
    // The scan must see the calls it is meant to see.
    for (const char *known : {"haupt", "Menu_berechnung", "wand", "fugen", "XNCHW_GLOBAL", "XEINW_GLOBAL",
                              "NAD_SELECTION_SHEET", "USER_COMMENT", "XNCHW_ALLGEMEIN", "XEINW_LASTSCHEMA",
                              "druckliste", "profilmanager"})
        EXPECT_EQ(topics.count(QString::fromLatin1(known)), 1u) << known;
    const std::set<QString> types = topicsOfTheCheckTypes();
    EXPECT_EQ(types, (std::set<QString>{"NCHW_211", "NCHW_221", "NCHW_222", "NCHW_224", "NCHW_999"}));
    for (const QString &t : types)
        topics.emplace(t, QStringLiteral("data/nachweis.def"));

    ASSERT_EQ(Init_Helpview(kHelpFolder, "7Q_KOLPS.HLP"), 1);
    for (const auto &[topic, source] : topics) {
        SCOPED_TRACE(topic.toStdString() + " (" + source.toStdString() + ")");
        EXPECT_TRUE(QFile::exists(QStringLiteral("%1/7Q_KOLPS/%2.html").arg(QLatin1String(kHelpFolder), topic)));
        EXPECT_EQ(Helpview(topic.toLatin1().constData()), 1);
        // Titled by its topic, not by the key.
        const QString title = helpTitleOf(topic);
        EXPECT_FALSE(title.startsWith(QLatin1Char('<'))) << title.toStdString();
        EXPECT_EQ(kvt::helpWindow()->windowTitle(), title);
        EXPECT_FALSE(title.contains(topic)) << title.toStdString();
        // A page of its own: a heading and some text, not the notice of a missing page.
        const QString text = shownText();
        EXPECT_GT(text.size(), 80);
        EXPECT_FALSE(text.contains(QStringLiteral("keine Hilfeseite")));
    }
    if (QWidget *w = kvt::helpWindow())
        w->hide();
}

// "Hilfe" (F1) of the main window with the help the program names at start: the main page in the
// editor, the page of the results once a result mode shows.
TEST_F(WindowTest, HelpCommandShowsTheMainPage)
{
    const QByteArray saved = qgetenv("DATA");
    qputenv("DATA", KOLPS_SOURCE_DIR "/data");
    Set_CurOb_Component(QFile::encodeName(base).constData());
    ASSERT_EQ(initProgramHelp(), 1);
    EXPECT_EQ(kvt::helpFolder(), QStringLiteral(KOLPS_SOURCE_DIR "/data/help/7Q_KOLPS"));
    auto w = open();
    if (!qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES")) {
        w->show();
        const QSignalBlocker quiet(w->modeCombo);
        w->modeCombo->setCurrentIndex(2);  // "Verformung", the longest entry
        w->grab().save(qEnvironmentVariable("KOLPS_KEEP_PICTURES") + QStringLiteral("/mainwindow.png"));
        w->modeCombo->setCurrentIndex(0);
    }
    w->helpAct->trigger();
    ASSERT_NE(kvt::helpWindow(), nullptr);
    EXPECT_TRUE(kvt::helpWindow()->isVisible());
    EXPECT_TRUE(shownText().contains(QStringLiteral("Arbeitsablauf"))) << shownText().toStdString();
    kvt::helpWindow()->hide();
    w.reset();
    qputenv("DATA", saved);
    Set_CurOb_Component(QFile::encodeName(base).constData());
}

// F1 in each dialog and sheet the window opens shows the help window titled by that window's
// own topic, in front of the dialog (a transient window of it) and beside it on the screen; F1
// in the print-list viewer shows the page of the viewer.
TEST_F(WindowTest, F1InEveryDialogShowsItsTopic)
{
    const QByteArray saved = qgetenv("DATA");
    qputenv("DATA", KOLPS_SOURCE_DIR "/data");
    Set_CurOb_Component(QFile::encodeName(base).constData());
    ASSERT_EQ(initProgramHelp(), 1);
    const BeamDialogMakers previous = setBeamDialogMakers({});
    installBeamDialogs();
    writeProject([] {
        MEBA95_DATA &d = meba95_data;
        d.wall.width = 4000.0;
        d.wall.height = 2800.0;
        d.openings << new KOLP_LOCH(-1500.0, -1000.0, 600.0, 400.0, 1);
        d.pointSupports << new KOLP_POINTSUPPORT(0.0, 500.0, 1);
        d.lineSupports << new KOLP_LINESUPPORT(-2000.0, 1400.0, 2000.0, 1400.0, 1, nullptr);
        setSelfWeightAction();
        auto *load = new KOLP_LINELOAD(-2000.0, -1400.0, 2000.0, -1400.0, 1, 0, nullptr);
        load->loadCase = 11;
        d.lineLoads << load;
        d.beams << new KOLP_BEAM(-1000.0, 0.0, 1000.0, 0.0, 1, -99, nullptr);
    });
    // The editors of actions and checks as the program runs them.
    setActionsEditor(Window_Edit_Einwirkungen);
    setChecksEditor([] { return Window_Edit_Nachweise(nullptr); });
    auto w = open();
    auto child = [](KOLP_TreeItem *group) { return static_cast<KOLP_TreeItem *>(group->child(0)); };
    // F1 in the box: the title of the help window shown, whether it is in front of the box (a
    // transient window of it) and beside it on the screen.
    struct Seen {
        QString title;
        bool inFront = false;
    };
    auto pressF1 = [](QWidget *box, Seen *seen) {
        QWidget *focus = box->focusWidget() ? box->focusWidget() : box;
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(focus, &f1);
        QWidget *help = kvt::helpWindow();
        seen->title = shownTitle();
        seen->inFront = help && help->windowHandle() && box->windowHandle() &&
                        box->windowHandle()->isAncestorOf(help->windowHandle(), QWindow::IncludeTransients);
        expectBeside(box);
    };
    struct Case {
        const char *topic;
        std::function<void(MainWindow &)> open;
        // A dialog opened from the first one (its F1 is pressed instead), or none.
        std::function<void(QWidget *)> inner;
    };
    const std::vector<Case> cases = {
        {"wand", [](MainWindow &m) { m.KolpEinstellungen(false); }, {}},
        {"kolp_calc", [](MainWindow &m) { m.KolpEinstellungen(false); },
         [](QWidget *box) { static_cast<KOLPItemDialog *>(box)->EditCalcDialog(); }},
        // the wall's detail points: the page of the wall, not of the plate
        {"detail_wand", [](MainWindow &m) { m.KolpEinstellungen(false); },
         [](QWidget *box) { static_cast<KOLPItemDialog *>(box)->EditDetailPtsDialog(); }},
        {"kolp_frei", [](MainWindow &m) { m.KolpEinstellungen(false); },
         [](QWidget *box) {
             auto *d = static_cast<KOLPItemDialog *>(box);
             d->ui->cb_hersteller_benutzerdef->setChecked(true);
             d->ui->pb_hersteller_benutzerdef->click();
         }},
        {"din", [](MainWindow &m) { m.DinEinstellungen(); }, {}},
        {"loch", [&](MainWindow &m) { m.LochEinstellungen(child(m.lochGroup)); }, {}},
        {"punktlager", [&](MainWindow &m) { m.PointSupportEinstellungen(child(m.pointSupportGroup)); }, {}},
        {"linienlager", [&](MainWindow &m) { m.LineSupportEinstellungen(child(m.lineSupportGroup)); }, {}},
        {"linienlast",
         [](MainWindow &m) {
             QStandardItem *lc = m.gesamteBelastungItem->child(0)->child(0);
             m.LineLoadEinstellungen(static_cast<KOLP_TreeItem *>(lc->child(0)));
         },
         {}},
        {"flaechenlast", [](MainWindow &m) { m.areaLoadAct->trigger(); }, {}},
        {"singlelast", [](MainWindow &m) { m.singleLoadAct->trigger(); }, {}},
        {"fugen", [](MainWindow &m) { m.fugeAct->trigger(); }, {}},
        {"stab", [&](MainWindow &m) { m.BeamEinstellungen(child(m.beamGroup)); }, {}},
        {"Menu_bildschirm", [](MainWindow &m) { m.GridEinstellungen(); }, {}},
        {"toolbox", [](MainWindow &m) { m.EditToolBox(); }, {}},
        {"Menu_drucken", [](MainWindow &m) { m.DruckEinstellungen(); }, {}},
        {"druckgrafik", [](MainWindow &m) { m.DruScreenAreaEinstellungen(); }, {}},
        {"druckgrafik_schnitt", [](MainWindow &m) { m.DruScreenLineEinstellungen(); }, {}},
        {"ansicht_speichern", [](MainWindow &m) { m.addViewSetting(); }, {}},
        // the exit question of a window with unsaved input ("abbrechen" keeps it)
        {"programmende",
         [](MainWindow &m) {
             m.setDirty(0, 0, 1);
             m.ExitClicked();
         },
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.topic);
        hideHelp();
        Seen seen;
        if (c.inner)
            kvt::scriptAction([&c](QWidget *box) {
                c.inner(box);
                return int(QDialog::Rejected);
            });
        kvt::scriptAction([&](QWidget *box) {
            pressF1(box, &seen);
            return int(QDialog::Rejected);
        });
        c.open(*w);
        EXPECT_EQ(KVTScriptPending(), 0);
        KVTScriptClear();
        EXPECT_EQ(seen.title, helpTitleOf(QLatin1String(c.topic)));
        EXPECT_TRUE(seen.inFront);
    }

    // The editors' sheets: F1 opens the sheet's own page, and the sheet waits on.
    auto expectHelp = [](const char *topic) {
        return [topic] {
            EXPECT_EQ(shownTitle(), helpTitleOf(QLatin1String(topic))) << topic;
            expectBeside(Prop_Sheet_Window());
            hideHelp();
        };
    };
    auto f1 = [] { KVTPostKey(315); };
    hideHelp();
    runDialog({f1, expectHelp("XEINW_GLOBAL"), [] { clickControl(Einw_Dialog_Button(EINW_BTN_FINISH)); }},
              [&] { w->einwirkungenAct->trigger(); });
    runDialog({f1,
               [&] {
                   expectHelp("XNCHW_ALLGEMEIN")();
                   KVTPostKey(13);
               },
               f1,
               [&] {
                   expectHelp("XNCHW_GLOBAL")();
                   clickControl(Nchw_Dialog_Button(NCHW_BTN_NACHWEIS));
               },
               f1,
               [&] {
                   expectHelp("XNCHW_NEWNCHW")();
                   KVTPostKey(27);
               }},
              [&] { w->nachweiseAct->trigger(); });
    Free_NachweisGruppe(Global_NachweisGruppe);
    Global_NachweisGruppe = nullptr;

    // The print-list viewer: the page of the viewer, not that of the print settings.
    const QString list = dir.path() + QStringLiteral("/liste.pvl");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/platform/pvlview/tests/data/Kapitel.pvl"), list));
    hideHelp();
    if (Quick_PVL_View(QFile::encodeName(dir.path()).constData(), QFile::encodeName(list).constData()) == 1) {
        QWidget *viewer = Last_PVL_View_Window();
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(viewer->focusWidget() ? viewer->focusWidget() : viewer, &f1);
        EXPECT_EQ(shownTitle(), helpTitleOf(QStringLiteral("druckliste")));
        EXPECT_NE(shownTitle(), helpTitleOf(QStringLiteral("Menu_drucken")));
        viewer->close();
    } else {
        ADD_FAILURE() << "the viewer did not open";
    }
    // The main window itself: its page by the mode it shows.
    hideHelp();
    w->helpAct->trigger();
    EXPECT_EQ(shownTitle(), helpTitleOf(QStringLiteral("haupt")));
    kvt::helpWindow()->hide();
    setActionsEditor({});
    setChecksEditor({});
    setBeamDialogMakers(previous);
    w.reset();
    qputenv("DATA", saved);
    Set_CurOb_Component(QFile::encodeName(base).constData());
}

// The load wizard, the first window of the actions of every new component: F1 (and its help
// button) opens its own page; Esc then leads on to the actions editor with its page.
TEST_F(WindowTest, F1InTheLoadWizardShowsItsPage)
{
    const QByteArray saved = qgetenv("DATA");
    qputenv("DATA", KOLPS_SOURCE_DIR "/data");
    Set_CurOb_Component(QFile::encodeName(base).constData());
    ASSERT_EQ(initProgramHelp(), 1);
    writeProject();
    setActionsEditor(Window_Edit_Einwirkungen);
    auto w = open();
    hideHelp();
    QString wizard, editor;
    runDialog({[] {
                   EXPECT_EQ(Prop_Sheet_Window()->windowTitle(),
                             QStringLiteral("Assistent zur Laststrukturierung"));
                   KVTPostKey(315);
               },
               [&] {
                   wizard = shownTitle();
                   expectBeside(Prop_Sheet_Window());
                   if (!qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES")) {
                       const QString folder = qEnvironmentVariable("KOLPS_KEEP_PICTURES");
                       Prop_Sheet_Window()->grab().save(folder + QStringLiteral("/wizard.png"));
                       kvt::helpWindow()->grab().save(folder + QStringLiteral("/wizard_help.png"));
                   }
                   hideHelp();
                   KVTPostKey(27);
               },
               [] {
                   EXPECT_EQ(Prop_Sheet_Window()->windowTitle(), QStringLiteral("Verwaltung der Einwirkungen"));
                   KVTPostKey(315);
               },
               [&] {
                   editor = shownTitle();
                   clickControl(Einw_Dialog_Button(EINW_BTN_CANCEL));
               }},
              [&] { w->einwirkungenAct->trigger(); });
    EXPECT_EQ(wizard, helpTitleOf(QStringLiteral("XEINW_LASTSCHEMA")));
    EXPECT_EQ(editor, helpTitleOf(QStringLiteral("XEINW_GLOBAL")));
    hideHelp();
    setActionsEditor({});
    w.reset();
    qputenv("DATA", saved);
    Set_CurOb_Component(QFile::encodeName(base).constData());
}

// The cut line's page gives the integral in the units the diagram gives it: a force in N/mm
// integrated over s in mm is a force in N, a moment in kNm/m one in kNm.
TEST(HelpPages, CutLinePageNamesTheIntegralsUnits)
{
    QString force, moment;
    ASSERT_TRUE(resultCaptionUnits(force, LastfallType, 0, 6));   // nxx
    ASSERT_TRUE(resultCaptionUnits(moment, LastfallType, 0, 9));  // mxx
    EXPECT_EQ(force, QStringLiteral("[N]"));
    EXPECT_EQ(moment, QStringLiteral("[kNm]"));
    QFile page(QStringLiteral("%1/7Q_KOLPS/Menu_ergebnisse.html").arg(QLatin1String(kHelpFolder)));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text =
        QTextDocumentFragment::fromHtml(QString::fromUtf8(page.readAll())).toPlainText().simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("resultierende Kraft in N"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("resultierende Moment in kNm"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Kraft in kN"))) << text.toStdString();
}

// The point support's page names only fields the dialog shows: every term in bold on the page is
// the text of a label, group or button the user sees in the dialog.
TEST_F(WindowTest, PointSupportPageNamesTheDialogsFields)
{
    writeProject([] { meba95_data.pointSupports << new KOLP_POINTSUPPORT(0.0, 500.0, 1); });
    auto w = open();
    QStringList shown;
    kvt::scriptAction([&shown](QWidget *box) {
        for (QWidget *c : box->findChildren<QWidget *>()) {
            if (!c->isVisibleTo(box))
                continue;
            if (auto *l = qobject_cast<QLabel *>(c))
                shown << QTextDocumentFragment::fromHtml(l->text()).toPlainText();
            else if (auto *g = qobject_cast<QGroupBox *>(c))
                shown << g->title();
            else if (auto *b = qobject_cast<QAbstractButton *>(c))
                shown << b->text();
        }
        return int(QDialog::Rejected);
    });
    w->PointSupportEinstellungen(static_cast<KOLP_TreeItem *>(w->pointSupportGroup->child(0)));
    EXPECT_EQ(KVTScriptPending(), 0);
    ASSERT_FALSE(shown.isEmpty());
    QFile page(QStringLiteral("%1/7Q_KOLPS/punktlager.html").arg(QLatin1String(kHelpFolder)));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QRegularExpression bold(QStringLiteral("<b>([^<]+)</b>"));
    int terms = 0;
    for (auto m = bold.globalMatch(QString::fromUtf8(page.readAll())); m.hasNext(); ++terms) {
        const QString term = m.next().captured(1);
        const bool found = std::any_of(shown.begin(), shown.end(),
                                       [&term](const QString &t) { return t.contains(term); });
        EXPECT_TRUE(found) << term.toStdString();
    }
    EXPECT_GE(terms, 3);
    w.reset();
}
