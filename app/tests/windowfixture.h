// The fixture of the main-window tests: a fresh component folder as working directory, an
// empty project data object, default display and toolbox settings, no queued answers and the
// analysis replaced by a seam that reads nothing.
#pragma once

#include "app/calcseam.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "editor/displaysettings.h"
#include "editor/elementitem.h"
#include "editor/toolboxdata.h"
#include "fe/femodel.h"
#include "kvtlib/kvtfile.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "model/kolpdata.h"
#include "model/kolprecords.h"
#include "model/kolptreeitem.h"
#include "model/kolpviews.h"
#include "model/programfolders.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/stab/profmgr.h"
#include "print/druckeindialog2.h"
#include "model/tests/projectreset.h"
#include "nad/nadset.h"
#include "orvoextr/extrem/appresultfile.h"
#include "platform/orvowin/curob.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/pvlview.h"
#include "platform/orvowin/script.h"
#include "tqvsbnw/calc/resultsources.h"
#include "tqvsbnw/designrun.h"
#include "tqvsbnw/resultindex.h"
#include "testdata/support/keptpictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGraphicsItem>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The scene item of an element node, as a graphics item (null without one).
// The bytes of a file, "<missing>" where there is none: a saved file compared before and after.
inline QByteArray fileBytes(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline QGraphicsItem *sceneItemOf(QStandardItem *node)
{
    auto *item = static_cast<ElementItemBase *>(variantPointer(node->data(SceneItemRole)));
    return item ? qobject_cast<QGraphicsItem *>(item) : nullptr;
}

// Answers the next message box with OK and keeps its title and text as "title|text" in boxes;
// with a picture name the box is kept as a picture for a look (see keptpictures.h).
inline void keepTitledBox(QStringList *boxes, const char *picture = nullptr)
{
    kvt::scriptAction([boxes, picture](QWidget *box) {
        *boxes << box->windowTitle() + QStringLiteral("|") + kvt::messageText(box);
        if (picture)
            keepPicture(box->grab(), QString::fromLatin1(picture));
        return 1;
    });
}

// Copies the shipped example wall into folder and makes it the component as the run command
// "kolpsapp <folder>/wand 0 0" does, with EXEC naming folder while it starts (EXEC is put back
// afterwards). False when a file cannot be copied.
inline bool startShippedExample(const QString &folder)
{
    for (const char *name : {"wand_00.inp", "wand_00.nad", "wand.kvt"})
        if (!QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/examples/wand/") + QLatin1String(name),
                         folder + QLatin1Char('/') + QLatin1String(name)))
            return false;
    const QByteArray savedExec = qgetenv("EXEC");
    qputenv("EXEC", QFile::encodeName(folder));
    const QByteArray identifier = QFile::encodeName(folder + QStringLiteral("/wand"));
    Set_CurOb_Component(identifier.constData());
    std::vector<char *> argv = {const_cast<char *>("kolpsapp"), const_cast<char *>(identifier.constData()),
                                const_cast<char *>("0"), const_cast<char *>("0")};
    setComponentFromArguments(4, argv.data());
    if (savedExec.isNull())
        qunsetenv("EXEC");
    else
        qputenv("EXEC", savedExec);
    return true;
}

// The installation's check definitions in the component's folder and its data folder (steel
// profiles, drawings) in force: what the print list describes and names.
inline bool useInstalledChecksAndData(const QString &folder)
{
    qputenv("DATA", KOLPS_SOURCE_DIR "/data");
    return QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/data/nachweis.def"), folder + "/nachweis.def");
}

// The shipped example as the run command opens it, in the test's folder: the analysis programs
// of the build, the real calculation and design-check run behind the window's seams. The
// environment is put back when it goes.
class ShippedExampleRun {
public:
    explicit ShippedExampleRun(const QString &folder)
    {
        for (const char *name : {"EXEC", "DRAM", "TEMP", "DATA"})
            saved.append({name, qgetenv(name)});
        EXPECT_TRUE(startShippedExample(folder));
        // The analysis programs of the build, the scratch folders in the test's folder.
        const QString exec = QDir(QStringLiteral(KOLPS_PROGRAM_DIR "/..")).absolutePath();
        qputenv("EXEC", QFile::encodeName(exec));
        setProgramFolders(exec);
        for (const char *name : {"DRAM", "TEMP", "DATA"})
            qputenv(name, QFile::encodeName(folder));
        setCalLastfaelle([](bool onlyLoad) { return meba95_data.cal_lastfaelle(onlyLoad); });
        installDesignRunSources();
        setDesignRun(startDesignRun);
    }
    ~ShippedExampleRun()
    {
        setDesignRun({});
        for (const auto &e : saved)
            qputenv(e.first, e.second);
    }

private:
    QList<QPair<const char *, QByteArray>> saved;
};

// "Druckvorschau" of the window: the print list it writes and hands to the viewer (closed again)
// as text; empty when no list was written.
// The print settings through their dialog: the defaults, then every chapter and option ticked
// but the turns of the graphics by 90 degrees (the panel stands as on the screen).
inline void tickEveryPrintChapter(MainWindow &w)
{
    kvt::scriptAction([](QWidget *box) {
        auto *d = qobject_cast<DruckEinDialog2 *>(box);
        if (!d)
            return 0;
        auto *buttons = d->findChild<QDialogButtonBox *>();
        buttons->button(QDialogButtonBox::RestoreDefaults)->click();
        for (QGroupBox *g : d->findChildren<QGroupBox *>())
            if (g->isCheckable())
                g->setChecked(true);
        for (QCheckBox *c : d->findChildren<QCheckBox *>())
            c->setChecked(!c->objectName().contains(QLatin1String("Dreh90")));
        buttons->button(QDialogButtonBox::Ok)->click();
        return 1;
    });
    w.DruckEinstellungen();
}

inline std::string previewedPrintList(MainWindow &w)
{
    w.printPreviewAct->trigger();
    if (QWidget *viewer = Last_PVL_View_Window())
        viewer->close();
    QFile file(pvl_file_name);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// The window's print list just written, kept as the PDF name for a look at its pages when
// pictures are kept.
inline void keepPrintList(const QString &name)
{
    const QString kept = keptPicturePath(name);
    if (kept.isEmpty())
        return;
    QFile::remove(kept);
    Pvl_Write_Pdf(QFile::encodeName(component_base).constData(), QFile::encodeName(pvl_file_name).constData(),
                  QFile::encodeName(kept).constData());
}

// The window's component calculated again at the net density given, as "Berechnung starten"
// after the calculation settings changed it (the caller reads calc_state for the results).
inline void calculateAtNetDensity(MainWindow &w, double density)
{
    meba95_data.kolp.density = density;
    w.setDirty(1, 1, 1);
    ASSERT_TRUE(w.calcAct->isEnabled());
    w.calcAct->trigger();
}

// Frees the checks the shipped example read (the project reset only forgets them).
inline void dropExampleChecks()
{
    Free_NachweisGruppe(Global_NachweisGruppe);
    Global_NachweisGruppe = nullptr;
}

// A check added to the example at the position (numbered one above it), given a load collective
// of the example's first load case, so that the run makes it (a check without any combination is
// not made).
inline Nachweis *newExampleCheck(int position, const char *name, int type)
{
    Nachweis *check = New_NachweisGruppe_Nachweis(Global_NachweisGruppe, position, position + 1, position + 1, name,
                                                  type, Create_NachweisData(type, 10, 10, nullptr));
    if (check)
        Add_Lastkollektiv_Zeile(New_Nachweis_Lastkollektiv(check, 0, 1, 1, "LK1"), 2,
                                Get_Lastfall(Global_EinwirkungsGruppe, 0), 1.0, 1.0);
    return check;
}

// A steel column HE100B (grade 5, its web in the wall plane) standing at x from the shipped
// example's foot to its top edge, compressed by the top load; numbered as given, not yet among
// the beams. Its settings are the defaults: buckling out of the plane only.
inline KOLP_BEAM *exampleSteelColumn(double x, int number)
{
    auto *column = new KOLP_BEAM(x, -1400, x, 1400, number, -99, nullptr);
    column->materialType = MAT_STAHLBLECH;
    column->grade = 5;
    column->notRotated = 1;
    column->setProfile(QStringLiteral("HE100B"));
    column->calcSectionValues();
    return column;
}

// The project's actions: one permanent action "Eigengewicht" with the load case "LF1" of id 11.
inline void setSelfWeightAction()
{
    EinwirkungsGruppe *g = Create_EinwirkungsGruppe();
    Einwirkung *a = New_Einwirkung(g, 0, 1, 1, 1, 10, "Eigengewicht", 0, nullptr);
    New_Lastfall(a, 1, 1, 11, "LF1", 0, nullptr, nullptr);
    Global_EinwirkungsGruppe = g;
}

// The project data object of a fresh process, without results of a design-check run.
inline void resetWindowProject()
{
    // The checks and actions the test wrote or the window read (the project reset only forgets
    // them); the checks first, since they point at the actions' load cases.
    Free_NachweisGruppe(Global_NachweisGruppe);
    Global_NachweisGruppe = nullptr;
    Free_EinwirkungsGruppe(Global_EinwirkungsGruppe);
    Global_EinwirkungsGruppe = nullptr;
    resetProject();
    Free_APP_Result_Buffers();
    resultItemCount = 0;
}

// The profile manager's stand-in for EXEC/Tarvex: registers its window title and hands
// EXEC/answer over as its result file TEMP/PROFIL.
inline std::string profileManagerStandIn()
{
    return std::string("#!/bin/sh\nprintf '%s\\n' '") + profileManagerTitleNew +
           "' >> \"$KVT_WINDOW_REGISTRY/$$\"\n"
           "if [ -f \"$EXEC/answer\" ]; then cp \"$EXEC/answer\" \"$TEMP/PROFIL\"; fi\n";
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oldDir = QDir::currentPath();
        ASSERT_TRUE(dir.isValid());
        QDir::setCurrent(dir.path());
        resetWindowProject();
        // New elements are numbered and placed as in a fresh process.
        resetNewElementPlacement();
        base = dir.path() + QStringLiteral("/B7");
        setComponentFileNames(base, 0);
        KVTSetComponentPath(QFile::encodeName(base).constData());
        Set_CurOb_Component(QFile::encodeName(base).constData());
        basic_name = QStringLiteral("Testwand");
        program_folder = dir.path() + QStringLiteral("/");
        displaySettings = DARSTELLUNG_DATA();
        toolBoxSettings = ToolBoxDATA();
        setCalLastfaelle({});
        KVTScriptClear();
        // The national annex as in a fresh process: read at its first use from the folder DATA
        // names then, never the set an earlier test read from a folder without the annex file.
        resetNadModule();
    }
    void TearDown() override
    {
        KVTScriptClear();
        setCalLastfaelle({});
        resetWindowProject();
        KVTSetComponentPath(nullptr);
        QDir::setCurrent(oldDir);
        resetNadModule();
    }

    // Writes a project data file made by fill (starting from an empty project), then empties
    // the project again.
    void writeProject(const std::function<void()> &fill = {})
    {
        resetWindowProject();
        if (fill)
            fill();
        ASSERT_EQ(meba95_data.write_data(), 0);
        resetWindowProject();
    }
    // The description file of the component with its application number.
    void writeDescription(int application)
    {
        QFile f(base + QStringLiteral(".kvt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("APPLICATION %1\nBASICNAME Wand B7\n").arg(application).toUtf8());
        f.close();
        Set_CurOb_Component(QFile::encodeName(base).constData());
    }
    void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    std::unique_ptr<MainWindow> open() { return std::make_unique<MainWindow>(); }

    QTemporaryDir dir;
    QString oldDir;
    QString base;
};
