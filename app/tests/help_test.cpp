// The help pages the program ships: every topic the sources name (help calls, help buttons of the
// sheets, the help topics of the dialogs) and every check type's topic in the shipped check
// definitions has its page under data/help, and the help viewer shows it; "Hilfe" in the main
// window opens the main page through the program's own help set-up.
#include "app/beamdialogseam.h"
#include "app/startup.h"
#include "model/kolploads.h"
#include "model/kolppoints.h"
#include "platform/orvowin/curob.h"
#include "platform/orvowin/helpview.h"
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWindow>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTextBrowser>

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
                                          "helpTopic",         "setHelpTopic("};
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
                              "NAD_SELECTION_SHEET", "USER_COMMENT"})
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
        EXPECT_TRUE(kvt::helpWindow()->windowTitle().contains(topic));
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

// F1 in each dialog the window opens shows the help window with that dialog's own topic, in
// front of the dialog (a transient window of it); F1 in the print-list viewer shows the page of
// printing.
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
    auto w = open();
    auto child = [](KOLP_TreeItem *group) { return static_cast<KOLP_TreeItem *>(group->child(0)); };
    struct Case {
        const char *topic;
        std::function<void(MainWindow &)> open;
    };
    const std::vector<Case> cases = {
        {"wand", [](MainWindow &m) { m.KolpEinstellungen(false); }},
        {"loch", [&](MainWindow &m) { m.LochEinstellungen(child(m.lochGroup)); }},
        {"punktlager", [&](MainWindow &m) { m.PointSupportEinstellungen(child(m.pointSupportGroup)); }},
        {"linienlager", [&](MainWindow &m) { m.LineSupportEinstellungen(child(m.lineSupportGroup)); }},
        {"linienlast",
         [](MainWindow &m) {
             QStandardItem *lc = m.gesamteBelastungItem->child(0)->child(0);
             m.LineLoadEinstellungen(static_cast<KOLP_TreeItem *>(lc->child(0)));
         }},
        {"stab", [&](MainWindow &m) { m.BeamEinstellungen(child(m.beamGroup)); }},
        {"Menu_bildschirm", [](MainWindow &m) { m.GridEinstellungen(); }},
        {"toolbox", [](MainWindow &m) { m.EditToolBox(); }},
        {"Menu_drucken", [](MainWindow &m) { m.DruckEinstellungen(); }},
        // the exit question of a window with unsaved input ("abbrechen" keeps it)
        {"haupt",
         [](MainWindow &m) {
             m.setDirty(0, 0, 1);
             m.ExitClicked();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.topic);
        if (QWidget *h = kvt::helpWindow())
            h->hide();
        QString title;
        bool inFront = false;
        kvt::scriptAction([&](QWidget *box) {
            QWidget *focus = box->focusWidget() ? box->focusWidget() : box;
            QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
            QApplication::sendEvent(focus, &f1);
            QWidget *help = kvt::helpWindow();
            if (help && help->isVisible())
                title = help->windowTitle();
            inFront = help && help->windowHandle() && box->windowHandle() &&
                      box->windowHandle()->isAncestorOf(help->windowHandle(), QWindow::IncludeTransients);
            return int(QDialog::Rejected);
        });
        c.open(*w);
        KVTScriptClear();
        EXPECT_EQ(title, QStringLiteral("Hilfe – %1").arg(QLatin1String(c.topic)));
        EXPECT_TRUE(inFront);
    }

    // The print-list viewer.
    const QString list = dir.path() + QStringLiteral("/liste.pvl");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/platform/pvlview/tests/data/Kapitel.pvl"), list));
    kvt::helpWindow()->hide();
    if (Quick_PVL_View(QFile::encodeName(dir.path()).constData(), QFile::encodeName(list).constData()) == 1) {
        QWidget *viewer = Last_PVL_View_Window();
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(viewer->focusWidget() ? viewer->focusWidget() : viewer, &f1);
        EXPECT_EQ(kvt::helpWindow()->windowTitle(), QStringLiteral("Hilfe – Menu_drucken"));
        EXPECT_TRUE(kvt::helpWindow()->isVisible());
        viewer->close();
    } else {
        ADD_FAILURE() << "the viewer did not open";
    }
    kvt::helpWindow()->hide();
    setBeamDialogMakers(previous);
    w.reset();
    qputenv("DATA", saved);
    Set_CurOb_Component(QFile::encodeName(base).constData());
}
