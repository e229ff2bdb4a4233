// Construction of the main window: the central widget and its splitters, the wall item, the
// trees, the scene population, the connections, the results stored with the project and the
// OpenGL check.
#include "app/mainwindow.h"

#include "app/calcseam.h"
#include "app/orvosplitter.h"
#include "editor/displaysettings.h"
#include "editor/editorresources.h"
#include "editor/graphicsscene.h"
#include "editor/graphicsview.h"
#include "editor/kolpitem.h"
#include "Meba76qt/fastener/fastenercatalog.h"
#include "model/componentlock.h"
#include "model/kolpdata.h"
#include "model/kolptreeitem.h"
#include "model/kolptrees.h"
#include "model/kolpviews.h"
#include "model/programfolders.h"
#include "model/workingfiles.h"
#include "platform/orvowin/pvlview.h"
#include "platform/os/readrule.h"
#include "orvoextr/extrem/appresultfile.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "platform/orvowin/curob.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/script.h"
#include "platform/text/dostext.h"
#include "print/druckeindialog2.h"
#include "tqvsbnw/calc/membercheck.h"
#include "tqvsbnw/calc/resultsources.h"
#include "tqvsbnw/resultindex.h"

#include <QVTKOpenGLNativeWidget.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QScreen>
#include <QShortcut>
#include <QStandardItemModel>
#include <QSurfaceFormat>
#include <QTableWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <cstring>

MainWindow *main_window = nullptr;

// The pictures of the window (app.qrc) and of the editor, registered once.
static void registerWindowPictures()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Q_INIT_RESOURCE(app);
    initEditorResources();
}

namespace {

// A group node of the system tree below the wall node.
KOLP_TreeItem *addGroupNode(KOLP_TreeItem *wallNode, const QString &text, int groupType,
                            int elementType, bool switchable)
{
    auto *g = new KOLP_TreeItem(text, groupType);
    g->setEditable(false);
    g->setSelectable(true);
    g->setData(elementType, SceneItemRole);
    if (switchable) {
        g->setCheckable(true);
        g->setCheckState(Qt::Checked);
        g->setToolTip(QStringLiteral("Sichtbarkeitsschalter"));
    }
    wallNode->appendRow(g);
    return g;
}

// The common settings of the three trees.
void setupTree(QTreeView *tree, bool editing)
{
    tree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    tree->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    tree->setCursor(Qt::ArrowCursor);
    if (editing) {
        tree->setDragDropMode(QAbstractItemView::NoDragDrop);
        tree->setSelectionBehavior(QAbstractItemView::SelectRows);
        tree->setEditTriggers(QAbstractItemView::DoubleClicked);
        tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
        tree->setAlternatingRowColors(false);
    }
}

QStandardItemModel *newTreeModel(QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    model->setItemPrototype(new KOLP_TreeItem(QString(), undefinedType));
    return model;
}

// Without a working folder the program's runs and prints would write beside the data file: the
// user is told that they are refused. A saved result file the working folder could not take is
// named: it stays as it is, and this session works without it.
void showWorkingFolderWarning()
{
    const QStringList leftOut = workingFilesLeftOut();
    if (!workingFolderMissing() && leftOut.isEmpty())
        return;
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(2, 1, 0, 0);
    if (workingFolderMissing()) {
        Fill_Message_Utf8("Der Arbeitsordner f\u00fcr Berechnung und Druck konnte weder in TEMP noch neben "
                          "der Eingabedatei angelegt werden.");
        Fill_Message_Utf8("Berechnung und Druck sind gesperrt, damit die gespeicherten Ergebnisse erhalten "
                          "bleiben; Eingaben k\u00f6nnen gespeichert werden.");
    } else {
        for (const QString &file : leftOut)
            Fill_Message_Utf8(QStringLiteral("Die Datei %1 kann nicht gelesen werden und wurde nicht in den "
                                             "Arbeitsordner kopiert.")
                                  .arg(file)
                                  .toUtf8()
                                  .constData());
        Fill_Message_Utf8("Diese Sitzung arbeitet ohne sie; sie bleibt, wie sie ist.");
    }
    Draw_Message();
}

// The opening of a component whose lock could not be had: why (who holds it), and that this
// window only reads it until its save finds the lock free and the data file unchanged.
void showComponentReadOnly()
{
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(2, 1, 0, 0);
    Fill_Message_Utf8(componentReadOnlyReason().toUtf8().constData());
    Fill_Message_Utf8("Es wird nur zum Lesen ge\u00f6ffnet: Speichern ist in diesem Fenster erst m\u00f6glich, wenn "
                      "das Bauteil frei ist und seine Eingabedatei unver\u00e4ndert.");
    Draw_Message();
}

// What the opening could not take back of an interrupted save; the title then says the window
// is read-only.
void showInterruptedSaveProblems(QWidget *window)
{
    const QStringList problems = interruptedSaveProblems();
    if (problems.isEmpty())
        return;
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(2, 1, 0, 0);
    for (const QString &line : problems)
        Fill_Message_Utf8(line.toUtf8().constData());
    if (!componentReadOnlyReason().isEmpty())
        Fill_Message_Utf8(componentReadOnlyReason().toUtf8().constData());
    Draw_Message();
    window->setWindowTitle(mainWindowTitle());
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    registerWindowPictures();
    installTreeItemReleaseHooks();
    // One process writes the component at a time: while another holds it, this window opens it
    // read-only and says who holds it.
    if (!takeComponentLock(this))
        showComponentReadOnly();
    // The title carries the modified marker's placeholder before anything can mark the window.
    setWindowTitle(mainWindowTitle());
    sceneRect = QRectF();
    viewPlotSizes.clear();
    extraStyleSheet.clear();
    pasteOffset = 50;
    QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat(false));
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        resize(static_cast<int>(std::lround(0.6 * avail.width())),
               static_cast<int>(std::lround(0.6 * avail.height())));
    }
    startCancelled = false;
    wallItem = nullptr;
    loadMainWindowCatalogues();
    viewPlotSizes = {100, 0, 0, 50, 0};
    // Runs, prints and edits work on copies of the saved results: nothing beside the data file
    // changes before a save.
    openWorkingFiles();
    showWorkingFolderWarning();
    showInterruptedSaveProblems(this);
    // The print-list viewer and the readers' lines name the saved files; the viewer keeps the
    // user's PDF out of the working folder.
    Set_PVL_File_Names(savedFileName, workingFolder);
    setReadFileNameHook([](const std::string &file) { return savedFileName(file.c_str()).toStdString(); });
    readVersion = meba95_data.read_data();
    if (meba95_data.newProject) {
        readVersion = 0;
        // A new component prints its results as the print settings' "Standardwerte" say.
        setStandardPrintOptions(meba95_data.druckEinData);
    }

    setupCentralWidget();
    createActions();
    createMenusAndToolBars();
    restoreWindowSettings();
    if (readVersion <= 30) {
        displaySettings.lineal_on = 1;
        displaySettings.lineal_size = 50;
        displaySettings.fadenkreuz_on = 1;
    }
    set_application_default_font();
    createWallItem();
    createSystemTree();
    setupCheckLibraries();
    populateFromModel();
    updateGrafSettingsItems(displaySettings);
    systemRoot->setData(QStringLiteral("System"), Qt::DisplayRole);
    einRoot->setData(QStringLiteral("Einwirkungen"), Qt::DisplayRole);
    nachwRoot->setData(QStringLiteral("Nachweise"), Qt::DisplayRole);
    Hsplitter->addWidget(VsplitterViewPlot);
    const int w = width();
    Hsplitter->setSizes({w / 4, w});
    // Only the editor view shows at start: the result panes keep no room until a result mode
    // sizes them.
    VsplitterViewPlot->setSizes({height(), 0, 0, 0, 0});
    set_statusKosLabel(meba95_data.inputOriginX, meba95_data.inputOriginY);
    connectSignals();
    const int heldScreens = meba95_data.printScreens.size();
    // Results are restored only for input taken from the file as it stands.
    if (meba95_data.skippedRows.empty())
        restoreStoredResults();
    else
        setStoredResultsAside();
    statusLabel->setText((meba95_data.calc_state & 0x10) ? QStringLiteral("Ergebnisse eingelesen")
                                                         : QStringLiteral("Es liegen keine Ergebnisse vor"));
    fillLastfallCombo(resultTypeCombo, -1);
    fillNachweisCombo(loadCaseCombo, resultTypeCombo->currentData(Qt::UserRole).toInt(),
                      modeCombo->currentData(Qt::UserRole).toInt(),
                      resultTypeCombo->currentData(Qt::UserRole + 3).toInt());
    rebindStoredScreens();
    // Without results no picture of a print screen can be made: the screens the file holds stay
    // (every save keeps them), the print after the next calculation draws them, and the status
    // line says so.
    if (heldScreens > 0 && ((meba95_data.calc_state & 0x10) == 0 || resultItemCount == 0))
        statusLabel->setText(statusLabel->text() +
                             (heldScreens == 1
                                  ? QStringLiteral(" \u2013 1 Druckgrafik ohne Bild bis zur n\u00e4chsten Berechnung")
                                  : QStringLiteral(" \u2013 %1 Druckgrafiken ohne Bild bis zur n\u00e4chsten Berechnung")
                                        .arg(heldScreens)));
    auto *glCheck = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+A")), this);
    glCheck->setContext(Qt::WindowShortcut);
    connect(glCheck, &QShortcut::activated, this, [] { openGLCheck(); });
    setMyStyleSheet(QString());
    set_calc_modus(calc_mode);
    updateUi();
    showReadResults();
    if (!meba95_data.skippedRows.empty())
        showSkippedRows();
}

void MainWindow::showReadResults()
{
    // The results read with the component show at once, as after a calculation: the contour
    // view of the first load case, with the menu "Ergebnisse" active.
    if (!(meba95_data.calc_state & 0x10) || !modeCombo->isEnabled())
        return;
    // The editor view stays hidden behind the results: it is fitted once it shows ("System",
    // "Linien", "Punkte"), as the result views are.
    view->fitview();
    const int contour = modeCombo->findData(1, Qt::UserRole, Qt::MatchExactly);
    if (contour >= 0)
        modeCombo->setCurrentIndex(contour);
}

MainWindow::~MainWindow()
{
    if (main_window == this)
        main_window = nullptr;
    if (editorHost() == this)
        setEditorHost(nullptr);
    // The trees own the element nodes, which release their scene items: the models go while
    // the scene still exists.
    delete systemModel;
    systemModel = nullptr;
    delete einModel;
    einModel = nullptr;
    delete nachwModel;
    nachwModel = nullptr;
    delete scene;
    scene = nullptr;
    setTreeItemReleaseHooks(nullptr);
    // Whatever was not saved goes with the working folder; the saved files stay as they are.
    closeWorkingFiles();
    releaseComponentLock(this);
}

QString mainWindowTitle()
{
    const QString title = QStringLiteral("7Q-KOLP, ") + basic_name + QStringLiteral(" [*]");
    return componentReadOnlyReason().isEmpty() ? title : title + QStringLiteral(" \u2013 schreibgesch\u00fctzt");
}

int MainWindow::viewMode() const
{
    return modeCombo ? modeCombo->currentData(Qt::UserRole).toInt() : 0;
}

void MainWindow::setupCentralWidget()
{
    centralContainer = new QWidget(this);
    auto *layout = new QVBoxLayout(centralContainer);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    Hsplitter = new ORVOSplitter(Qt::Horizontal, QCursor(Qt::SplitHCursor), centralContainer);
    layout->addWidget(Hsplitter);
    setCentralWidget(centralContainer);

    VsplitterTrees = new ORVOSplitter(Qt::Vertical, QCursor(Qt::SplitVCursor), Hsplitter);
    treeSystem = new QTreeView;
    treeEin = new QTreeView;
    treeNachw = new QTreeView;
    setupTree(treeSystem, true);
    setupTree(treeEin, true);
    setupTree(treeNachw, false);
    VsplitterTrees->addWidget(treeSystem);
    VsplitterTrees->addWidget(treeEin);
    VsplitterTrees->addWidget(treeNachw);
    VsplitterTrees->setStretchFactor(0, 1);
    VsplitterTrees->setStretchFactor(1, 1);
    VsplitterTrees->setStretchFactor(2, 500);
    Hsplitter->addWidget(VsplitterTrees);

    scene = new GraphicsScene(this);
    scene->setSceneRect(sceneRect);
    view = new GraphicsView;
    view->setScene(scene);
    view->setDragMode(QGraphicsView::RubberBandDrag);
    view->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    view->setOptimizationFlags(QGraphicsView::DontAdjustForAntialiasing);
    view->setCacheMode(QGraphicsView::CacheBackground);
    view->setMouseTracking(true);
    view->viewport()->setCursor(Qt::BlankCursor);
    view->showFadenkreuz = true;
    view->update_grid_background(displaySettings);
    view->centerOn(0, 0);
    cutLineView.areaView = &areaViewContour;

    VsplitterViewPlot = new ORVOSplitter(Qt::Vertical, QCursor(Qt::SplitVCursor));
    HsplitterPlots = new ORVOSplitter(Qt::Horizontal, QCursor(Qt::SplitHCursor));
    cutLineTable = new QTableWidget(0, 2);
    cutLineTable->horizontalHeader()->hide();
    cutLineTable->verticalHeader()->hide();
    cutLineTable->setSelectionMode(QAbstractItemView::SingleSelection);
    cutLineTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    cutLineTable->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked);
    cutLineTable->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    cutLineTable->setAlternatingRowColors(false);
    cutLineTable->setCursor(Qt::ArrowCursor);
    reactionTable = new QTableWidget(0, 4);
    reactionTable->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Fx"),
                                              QStringLiteral("Fy"), QStringLiteral("Mz")});
    reactionTable->verticalHeader()->hide();
    reactionTable->setSelectionMode(QAbstractItemView::SingleSelection);
    reactionTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    reactionTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    reactionTable->setAlternatingRowColors(true);
    reactionTable->setCursor(Qt::ArrowCursor);
    lineResultList = new QListWidget;
    lineResultList->setSelectionMode(QAbstractItemView::SingleSelection);
    lineResultList->setSelectionBehavior(QAbstractItemView::SelectRows);
    lineResultList->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked);
    lineResultList->setAlternatingRowColors(true);
    lineResultList->setCursor(Qt::ArrowCursor);
    HsplitterPlots->addWidget(&cutLineView);
    HsplitterPlots->addWidget(&lineView);
    HsplitterPlots->addWidget(cutLineTable);
    HsplitterPlots->addWidget(lineResultList);
    HsplitterPlots->addWidget(reactionTable);

    VsplitterViewPlot->addWidget(view);
    VsplitterViewPlot->addWidget(&areaViewContour);
    VsplitterViewPlot->addWidget(&areaViewDeform);
    VsplitterViewPlot->addWidget(HsplitterPlots);
    VsplitterViewPlot->addWidget(new QWidget);
    cutLineView.splitter = VsplitterViewPlot;
    lineView.splitter = VsplitterViewPlot;

    for (QWidget *w : {static_cast<QWidget *>(&areaViewContour), static_cast<QWidget *>(&areaViewDeform),
                       static_cast<QWidget *>(&cutLineView), static_cast<QWidget *>(&lineView),
                       static_cast<QWidget *>(cutLineTable), static_cast<QWidget *>(reactionTable),
                       static_cast<QWidget *>(lineResultList)})
        w->hide();
}

void MainWindow::addCutLineTableRow(QTableWidget *table, const QString &name)
{
    const int row = table->rowCount();
    table->insertRow(row);
    auto *nameItem = new QTableWidgetItem(name);
    nameItem->setFlags(Qt::ItemIsEnabled);
    auto *trash = new QTableWidgetItem(QIcon(QStringLiteral(":/but_trash_mo.png")), QString());
    trash->setFlags(Qt::ItemIsEnabled);
    table->setItem(row, 0, nameItem);
    table->setItem(row, 1, trash);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    table->setCurrentItem(nameItem);
}

void MainWindow::createWallItem()
{
    KOLP_WAND &wand = meba95_data.wall;
    // A new plate is named "Platte", not by the wall's default name.
    if (meba95_data.newProject && CurOb_Application_Number() == 107
        && std::strcmp(wand.name, componentWord(CALC_SCHEIBE)) == 0)
        qstrncpy(wand.name, componentWord(CALC_PLATTE), sizeof wand.name);
    QPolygonF outline;
    if (wand.shape == 0) {
        const double w = wand.width, h = wand.height;
        outline << QPointF(-w / 2, -h / 2) << QPointF(w / 2, -h / 2) << QPointF(w / 2, h / 2)
                << QPointF(-w / 2, h / 2);
    } else if (wand.shape == 1) {
        for (const QPointF &p : wand.outline)
            outline << p;
    }
    auto *item = new KOLPItem(fromDosText(wand.name), outline, scene);
    item->wand = &meba95_data.wall;
    if (meba95_data.newProject) {
        const int app = CurOb_Application_Number();
        if (app == 106) {
            calc_mode = CALC_SCHEIBE;
            set_calc_modus(0);
        } else if (app == 107) {
            calc_mode = CALC_PLATTE;
            set_calc_modus(1);
        }
        wallItem = item;
        if (KolpEinstellungen(true) == 0)
            startCancelled = true;
    } else {
        wallItem = item;
        const double r = wand.femRand;
        wallItem->FemRand = QMarginsF(r, r, r, r);
    }
    if (displaySettings.maserung_on)
        wallItem->setBrush(QBrush(Qt::white, woodPixmap()));
    else
        wallItem->setBrush(QBrush(displaySettings.wand_color));
    wallItem->setOpacity(displaySettings.wand_opacity);
    wallItem->net = &meba95_data.kolp;
    areaViewContour.feNet = &meba95_data.kolp;
    areaViewDeform.feNet = &meba95_data.kolp;
    lineView.kolp = &meba95_data.kolp;
}

void MainWindow::createSystemTree()
{
    systemModel = newTreeModel(this);
    systemRoot = systemModel->invisibleRootItem();
    wallTreeItem = new KOLP_TreeItem(wallItem->name, KOLPItemType);
    wallTreeItem->setEditable(false);
    wallTreeItem->setData(QVariant::fromValue(wallItem), SceneItemRole);
    wallTreeItem->setIcon(QIcon(QStringLiteral(":/icon_mo.png")));
    wallItem->setTreeItem(wallTreeItem);
    systemRoot->appendRow(wallTreeItem);
    systemRoot->setData(pointerVariant(treeSystem), TreeViewRole);

    lochGroup = addGroupNode(wallTreeItem, QStringLiteral("Öffnungen"), LochRectItemGroup,
                             LochRectItemType, false);
    beamGroup = addGroupNode(wallTreeItem, QStringLiteral("Stäbe"), BeamItemGroup, BeamItemType, true);
    lineSupportGroup = addGroupNode(wallTreeItem, QStringLiteral("Linienlager"), LineSupportItemGroup,
                                    LineSupportItemType, true);
    fugeGroup = addGroupNode(wallTreeItem, QStringLiteral("Fugen"), FugeItemGroup, FugeItemType, true);
    pointSupportGroup = addGroupNode(wallTreeItem, QStringLiteral("Punktlager"),
                                     PointSupportItemGroup, PointSupportItemType, true);
    detailAreaGroup = addGroupNode(wallTreeItem, QStringLiteral("Detailpunkte Fläche"), BeamItemGroup,
                                   DetailPointAreaItemType, true);
    detailBeamGroup = addGroupNode(wallTreeItem, QStringLiteral("Detailpunkte Stab"), BeamItemGroup,
                                   DetailPointBeamItemType, true);
    verfPointGroup = addGroupNode(wallTreeItem, QStringLiteral("NW Verformung"), BeamItemGroup,
                                  DetailPointVerfItemType, true);

    treeSystem->setModel(systemModel);
    treeSystem->setHeaderHidden(true);
    treeSystem->setFrameShape(QFrame::NoFrame);

    treeContextMenu = new QMenu(treeSystem);
    treeDeleteAct = treeContextMenu->addAction(QStringLiteral("Löschen"));
    treeEditAct = treeContextMenu->addAction(QStringLiteral("Bearbeiten"));
    treeFrontAct = treeContextMenu->addAction(QStringLiteral("nach vorne"));
    treeBackAct = treeContextMenu->addAction(QStringLiteral("nach hinten"));
    treeToolBoxAct = treeContextMenu->addAction(makeStateIcon("but_hammer"),
                                                QStringLiteral("Verschieben/Verdrehen"));
    connect(treeDeleteAct, &QAction::triggered, this, qOverload<>(&MainWindow::deleteItem));
    connect(treeEditAct, &QAction::triggered, this, &MainWindow::editItem);
    connect(treeFrontAct, &QAction::triggered, this, &MainWindow::nachVorneItem);
    connect(treeBackAct, &QAction::triggered, this, &MainWindow::nachHintenItem);
    connect(treeToolBoxAct, &QAction::triggered, this, &MainWindow::EditToolBox);
    treeSystem->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(treeSystem, &QWidget::customContextMenuRequested, this,
            &MainWindow::createTreeSystemContextMenu);
    connect(treeSystem, &QAbstractItemView::clicked, this, &MainWindow::TreeSystem_click);
    connect(treeSystem, &QAbstractItemView::doubleClicked, this, &MainWindow::TreeSystem_doubleclick);
    connect(scene, &QGraphicsScene::selectionChanged, this, &MainWindow::sync_selections_tree);
    connect(treeSystem->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::sync_selections_scene);
}

QStandardItemModel *MainWindow::createEinwirkungTree()
{
    QStandardItemModel *model = newTreeModel(this);
    einRoot = model->invisibleRootItem();
    gesamteBelastungItem = new KOLP_TreeItem(QStringLiteral("Gesamte Belastung"), GesamteBelastungType);
    gesamteBelastungItem->setEditable(false);
    gesamteBelastungItem->setCheckable(true);
    gesamteBelastungItem->setCheckState(Qt::Checked);
    gesamteBelastungItem->setIcon(QIcon(QStringLiteral(":/but_ein_mo.png")));
    einRoot->appendRow(gesamteBelastungItem);
    einRoot->setData(pointerVariant(treeEin), TreeViewRole);
    treeEin->setModel(model);
    treeEin->setHeaderHidden(true);
    treeEin->setFrameShape(QFrame::NoFrame);
    // The view's own signals are connected once; setModel gives the view a new selection model,
    // whose signal is connected for every model.
    if (!treeEin->property("kolpsConnected").toBool()) {
        treeEin->setProperty("kolpsConnected", true);
        treeEin->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(treeEin, &QWidget::customContextMenuRequested, this,
                &MainWindow::createTreeSystemContextMenu);
        connect(treeEin, &QAbstractItemView::clicked, this, &MainWindow::TreeEin_click);
        connect(treeEin, &QAbstractItemView::doubleClicked, this, &MainWindow::TreeEin_doubleclick);
    }
    connect(treeEin->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::sync_selections_scene);
    treeEin->collapseAll();
    return model;
}

QStandardItemModel *MainWindow::createCheckTreeModel()
{
    QStandardItemModel *model = newTreeModel(this);
    nachwRoot = model->invisibleRootItem();
    nachwRoot->setData(pointerVariant(treeNachw), TreeViewRole);
    treeNachw->setModel(model);
    if (!treeNachw->property("kolpsConnected").toBool()) {
        treeNachw->setProperty("kolpsConnected", true);
        treeNachw->setHeaderHidden(true);
        treeNachw->header()->setVisible(false);
        treeNachw->setSelectionMode(QAbstractItemView::NoSelection);
        treeNachw->setFrameShape(QFrame::NoFrame);
        connect(treeNachw, &QAbstractItemView::doubleClicked, this, &MainWindow::TreeNachw_doubleclick);
    }
    return model;
}

void MainWindow::populateFromModel()
{
    einModel = createEinwirkungTree();
    if (Global_EinwirkungsGruppe)
        buildEinwirkungTree(gesamteBelastungItem);
    nachwModel = createCheckTreeModel();
    if (Global_NachweisGruppe)
        buildNachweisTree(nachwRoot);
    populateElements();
    for (KOLP_CUTLINE *c : meba95_data.cutLines)
        if (c)
            addCutLineTableRow(cutLineTable, fromDosText(c->name));
    cutLineTable->adjustSize();
    treeSystem->collapseAll();
    treeEin->collapseAll();
    emit treeEin->clicked(gesamteBelastungItem->index());
    treeNachw->collapseAll();
}

void MainWindow::connectSignals()
{
    connect(helpAct, &QAction::triggered, this, &MainWindow::show_helpview);
    connect(wandAct, &QAction::triggered, this, [this] { KolpEinstellungen(false); });
    connect(dinEinstellungenAct, &QAction::triggered, this, &MainWindow::DinEinstellungen);
    connect(wandAct, &QAction::triggered, view, &GraphicsView::fitview);
    connect(gridEinstellungenAct, &QAction::triggered, this, &MainWindow::GridEinstellungen);
    connect(druckEinstellungenAct, &QAction::triggered, this, &MainWindow::DruckEinstellungen);
    connect(saveAct, &QAction::triggered, this, &MainWindow::fileSave);
    connect(einwirkungenAct, &QAction::triggered, this, &MainWindow::ACTEDITirkungen);
    connect(nachweiseAct, &QAction::triggered, this, &MainWindow::EditNachweise);
    connect(exitAct, &QAction::triggered, this, &MainWindow::ExitClicked);
    connect(toolBoxAct, &QAction::triggered, this, &MainWindow::EditToolBox);
    for (QAction *a : {areaLoadAct, partLoadAct, lineLoadAct, singleLoadAct, lochAct,
                       lineSupportAct, fugeAct, beamAct, pointSupportAct})
        connect(a, &QAction::triggered, this, &MainWindow::editAddItem);
    connect(copyAct, &QAction::triggered, this, &MainWindow::editCopy);
    connect(cutAct, &QAction::triggered, this, &MainWindow::editCut);
    connect(deleteAct, &QAction::triggered, this, &MainWindow::editDelete);
    connect(pasteAct, &QAction::triggered, this, &MainWindow::editPaste);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &MainWindow::updateUi);
    connect(scene, &QGraphicsScene::selectionChanged, this, &MainWindow::selectionChanged);
    connect(zoomInAct, &QAction::triggered, view, &GraphicsView::zoomIn);
    connect(zoomOutAct, &QAction::triggered, view, &GraphicsView::zoomOut);
    connect(cutLineAct, &QAction::triggered, this, qOverload<>(&MainWindow::addCutLine));
    connect(druScreenAreaAct, &QAction::triggered, this, &MainWindow::addDruScreenArea);
    connect(druScreenLineAct, &QAction::triggered, this, &MainWindow::addDruScreenLine);
    connect(addViewAct, &QAction::triggered, this, &MainWindow::addViewSetting);
    connect(viewSettingsAct, &QAction::triggered, this, &MainWindow::ViewSettings);
    connect(zoomInAct, &QAction::triggered, &areaViewContour, &VtkErgArea::zoomIn);
    connect(zoomOutAct, &QAction::triggered, &areaViewContour, &VtkErgArea::zoomOut);
    connect(zoomFitAct, &QAction::triggered, this, &MainWindow::slotFitPage);
    connect(wallItem, &KOLPItem::doubleClicked, this, [this] { KolpEinstellungen(false); });
    connect(calcAct, &QAction::triggered, this, &MainWindow::calculateAndShowResults);
    connect(printAct, &QAction::triggered, this, &MainWindow::startPrint);
    connect(printPreviewAct, &QAction::triggered, this, &MainWindow::startPrint);
    connect(&meba95_data, &MEBA95_DATA::calc_ready, &areaViewContour, &VtkErgArea::makeFemNetz);
    connect(&meba95_data, &MEBA95_DATA::calc_ready, this, &MainWindow::setCombosActivity);
    for (QComboBox *c : {resultTypeCombo, loadCaseCombo, modeCombo, resultQuantityCombo})
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, &MainWindow::setCobViewMode);
    connect(cutLineTable, &QTableWidget::itemDoubleClicked, this, &MainWindow::editCutLine);
    connect(cutLineTable, &QTableWidget::itemClicked, this, &MainWindow::clickCutLine);
    connect(lineResultList, &QListWidget::itemClicked, this, &MainWindow::setCobViewMode);
    connect(VsplitterViewPlot, &QSplitter::splitterMoved, this, &MainWindow::store_VsplitterViewPlotSizes);
}

void MainWindow::restoreStoredResults()
{
    int &state = meba95_data.calc_state;
    // What governed a run of this session is not that of the component read.
    setOverallGoverning(OverallGoverning());
    setMemberPartsNotMade({});
    if ((state & 0x10) && runCalLastfaelle(true)) {
        std::FILE *f = std::fopen(appbuf_file_name.toLocal8Bit().constData(), "rb");
        if (!f) {
            state &= ~0x10;
        } else {
            OverallGoverning stored;
            if (!Read_APP_Result_Buffers(f, Global_EinwirkungsGruppe, Global_NachweisGruppe)) {
                state &= ~0x10;
            } else {
                // Behind the buffers, each where the run had it: what governs, then the member
                // check parts not made. A part missing (or of a file stored before) is skipped.
                const long governingAt = std::ftell(f);
                if (!readOverallGoverning(f, &stored))
                    std::fseek(f, governingAt, SEEK_SET);
                else if (std::fabs(stored.U - meba95_data.checkValue) <= 1e-6) {
                    // The data file keeps u_max,Ges to six decimals: the stored place is that of its run.
                    stored.U = meba95_data.checkValue;
                    setOverallGoverning(stored);
                }
                std::vector<MemberPartNotMade> parts;
                if (readMemberPartsNotMade(f, &parts))
                    setMemberPartsNotMade(parts);
            }
            std::fclose(f);
            rebuildResultItems();
        }
        updateUi();
        setCombosActivity(1);
        return;
    }
    // Results the data file announces but that cannot be read are lost: the window starts
    // modified. A component stored without results loses nothing: it opens as it was saved
    // (the freshly copied example without the modified marker), its print list still that of
    // its input. A new component is on no disk yet (nor is one that replaces a refused file):
    // the input of its wall settings is unsaved, and leaving asks.
    const bool announced = (state & 0x10) != 0;
    state &= ~(0x04 | 0x08 | 0x10);
    setDirty(1, 1, 0);
    if (!announced && !meba95_data.newProject) {
        setWindowModified(false);
        printListCurrent = true;
        updateUi();
    }
}

void MainWindow::rebindStoredScreens()
{
    if (resultItemCount == 0) {
        // The print screens stay as the user made them: without results they are named in the
        // list's chapter of the selected graphics, and the print after the next calculation
        // draws them again.
        unbindPrintScreens();
        qDeleteAll(meba95_data.viewList);
        meba95_data.viewList.clear();
        return;
    }
    // Each screen finds its load case or extremization by its ids; one of an older file by the
    // positions it was saved with (its results were saved with it), and keeps its quantity.
    for (DRUCKSCREEN_DATA *s : meba95_data.printScreens)
        bindScreenSource(s);
    for (ANSICHT_DATA *v : meba95_data.viewList)
        bindViewSource(v);
}

void openGLCheck()
{
    QOffscreenSurface surface;
    QOpenGLContext context;
    surface.create();
    context.create();
    if (!context.isValid() || !context.makeCurrent(&surface))
        return;
    const auto *raw = reinterpret_cast<const char *>(context.functions()->glGetString(GL_VERSION));
    const QByteArray version(raw ? raw : "");
    context.doneCurrent();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("OpenGL - Check"), fromDosText(version.constData()),
                    QMessageBox::Ok);
    box.setIconPixmap(QPixmap(QStringLiteral(":/error_msg_symbol.png")));
    kvt::execModal(&box, QMessageBox::Ok, "OpenGL - Check");
    std::printf("OpenGL version (%s): \n", version.constData());
    std::fflush(stdout);
}
