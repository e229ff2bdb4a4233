// MainWindow: the one top-level window of kolpsapp. Its constructor reads the component's
// project, builds the window (trees, editor view, result views and tables, actions, menus,
// toolbars and status line), creates the wall item, restores the window settings and the
// results stored with the project, and connects everything. It is the editor's host
// (EditorHost): the scene items and dialogs reach it through editorHost() once main has
// registered it.
//
// Every change ends in setDirty; updateUi derives which commands are enabled.
#pragma once

#include "editor/editorhost.h"
#include "views/vtkcutline.h"
#include "views/vtkergarea.h"
#include "views/vtkergline.h"

#include <QByteArray>
#include <QItemSelection>
#include <QList>
#include <QMainWindow>
#include <QModelIndex>
#include <QPoint>
#include <QRectF>
#include <QSet>
#include <QString>

class GraphicsScene;
class GraphicsView;
class DetailPointItem;
class ElementItemBase;
class KOLPItem;
class QDialog;
class KOLP_TreeItem;
class ORVOSplitter;
class QAction;
class QCloseEvent;
class QComboBox;
class QDataStream;
class QGraphicsItem;
class QGraphicsView;
class QLabel;
class QListWidget;
class QMenu;
class QProgressBar;
class QStandardItem;
class QStandardItemModel;
class QTableWidget;
class QTableWidgetItem;
class QToolBar;
class QTreeView;
class ToolBoxDATA;
struct ANSICHT_DATA;
struct DARSTELLUNG_DATA;
struct DRUCKSCREEN_DATA;
struct DetailPunkt;
struct KOLP_AREALOAD;
struct KOLP_BEAM;
struct KOLP_CUTLINE;
struct KOLP_FUGE;
struct KOLP_LINELOAD;
struct KOLP_LINESUPPORT;
struct KOLP_LOCH;
struct KOLP_PARTLOAD;
struct KOLP_POINTSUPPORT;
struct KOLP_SINGLELOAD;
struct Nachweis;

// Puts the placement offsets and numbering counters of the new-element commands back to their
// start (they count for the whole process; a new test starts from the first place).
void resetNewElementPlacement();

// The editor reaches the wall item through EditorHost::wallItem(), a name the window's member
// wallItem hides: this layer answers it for the window.
class MainWindowHost : public EditorHost {
public:
    KOLPItem *wallItem() override { return hostWallItem(); }

protected:
    virtual KOLPItem *hostWallItem() = 0;
};

class MainWindow : public QMainWindow, public MainWindowHost {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Result views (member objects; owned by the splitter panes through Qt, so they are
    // released from it before the window's members go).
    VtkErgArea areaViewContour;
    VtkErgArea areaViewDeform;
    VtkCutLine cutLineView;
    VtkErgLine lineView;

    QComboBox *modeCombo = nullptr;             // "Modus"
    QComboBox *resultTypeCombo = nullptr;       // "Ergebnistyp"
    QComboBox *loadCaseCombo = nullptr;         // "Lastfall/Extremierung"
    QComboBox *resultQuantityCombo = nullptr;   // "Ergebnisgröße"
    bool startCancelled = false;
    KOLPItem *wallItem = nullptr;
    GraphicsScene *scene = nullptr;
    QRectF sceneRect;
    // The project data file's format version as read (0 when missing or unreadable).
    int readVersion = 0;

    // Actions (in the order of their creation).
    QAction *wandAct = nullptr;
    QAction *deleteAct = nullptr;
    QAction *saveAct = nullptr;
    QAction *druckEinstellungenAct = nullptr;
    QAction *printAct = nullptr;
    QAction *printPreviewAct = nullptr;
    QAction *einwirkungenAct = nullptr;
    QAction *nachweiseAct = nullptr;
    QAction *dinEinstellungenAct = nullptr;
    QAction *exitAct = nullptr;
    QAction *helpAct = nullptr;
    QAction *calcAct = nullptr;
    QAction *toolBoxAct = nullptr;
    QAction *areaLoadAct = nullptr;
    QAction *lineLoadAct = nullptr;
    QAction *partLoadAct = nullptr;
    QAction *singleLoadAct = nullptr;
    QAction *lochAct = nullptr;
    QAction *pointSupportAct = nullptr;
    QAction *lineSupportAct = nullptr;
    QAction *beamAct = nullptr;
    QAction *fugeAct = nullptr;
    QAction *copyAct = nullptr;
    QAction *cutAct = nullptr;
    QAction *pasteAct = nullptr;
    QAction *cutLineAct = nullptr;
    QAction *druScreenAreaAct = nullptr;
    QAction *druScreenLineAct = nullptr;
    QAction *addViewAct = nullptr;
    QAction *viewSettingsAct = nullptr;
    QAction *zoomInAct = nullptr;
    QAction *zoomOutAct = nullptr;
    QAction *zoomFitAct = nullptr;
    QAction *gridEinstellungenAct = nullptr;

    QMenu *editMenu = nullptr;
    QMenu *calcMenu = nullptr;
    QMenu *ergMenu = nullptr;
    QMenu *printMenu = nullptr;
    QMenu *fileMenu = nullptr;
    QToolBar *editToolBar = nullptr;
    QToolBar *calcToolBar = nullptr;
    QToolBar *ergToolBar = nullptr;
    QToolBar *printToolBar = nullptr;
    QToolBar *fileToolBar = nullptr;

    QWidget *centralContainer = nullptr;
    GraphicsView *view = nullptr;
    QTableWidget *cutLineTable = nullptr;
    QTableWidget *reactionTable = nullptr;
    QListWidget *lineResultList = nullptr;
    ORVOSplitter *Hsplitter = nullptr;
    ORVOSplitter *VsplitterTrees = nullptr;
    ORVOSplitter *VsplitterViewPlot = nullptr;
    ORVOSplitter *HsplitterPlots = nullptr;
    QList<int> viewPlotSizes;

    QStandardItemModel *systemModel = nullptr;
    QStandardItemModel *einModel = nullptr;
    QStandardItemModel *nachwModel = nullptr;
    QTreeView *treeSystem = nullptr;
    QTreeView *treeEin = nullptr;
    QTreeView *treeNachw = nullptr;
    KOLP_TreeItem *wallTreeItem = nullptr;
    KOLP_TreeItem *lochGroup = nullptr;
    KOLP_TreeItem *lineSupportGroup = nullptr;
    KOLP_TreeItem *fugeGroup = nullptr;
    KOLP_TreeItem *pointSupportGroup = nullptr;
    KOLP_TreeItem *beamGroup = nullptr;
    KOLP_TreeItem *detailAreaGroup = nullptr;
    KOLP_TreeItem *detailBeamGroup = nullptr;
    KOLP_TreeItem *verfPointGroup = nullptr;
    QStandardItem *systemRoot = nullptr;
    QStandardItem *einRoot = nullptr;
    KOLP_TreeItem *gesamteBelastungItem = nullptr;
    QStandardItem *nachwRoot = nullptr;

    QMenu *treeContextMenu = nullptr;
    QAction *treeDeleteAct = nullptr;
    QAction *treeEditAct = nullptr;
    QAction *treeFrontAct = nullptr;
    QAction *treeBackAct = nullptr;
    QAction *treeToolBoxAct = nullptr;

    QLabel *statusLabel = nullptr;
    QLabel *modeLabel = nullptr;
    QLabel *kosLabel = nullptr;
    QProgressBar *progressBar = nullptr;
    int pasteOffset = 50;
    QString extraStyleSheet;

    // Construction steps.
    void setupCentralWidget();
    void createActions();
    void createMenusAndToolBars();
    void createWallItem();
    void createSystemTree();
    QStandardItemModel *createEinwirkungTree();
    QStandardItemModel *createCheckTreeModel();
    void populateFromModel();
    void connectSignals();
    void setupCheckLibraries();
    void restoreStoredResults();
    void rebindStoredScreens();
    void addCutLineTableRow(QTableWidget *table, const QString &name);

    // Window settings of the component.
    void restoreWindowSettings();
    void saveWindowSettings();

    // The current view mode: the Qt::UserRole value of the current "Modus" entry (0 without it).
    int viewMode() const;
    // The type code of entry index of lineResultList (its current entry for a negative index);
    // 0 without one.
    int elementListEntryType(int index) const;
    // The point-support results of the source (a load case or a check's result row) in
    // reactionTable; type is the result type, check the source's check or null.
    void fillSupportResultTable(void *source, int type, Nachweis *check);
    // Whether the first result shown in each area view has placed its camera: later results
    // keep the user's camera.
    bool contourCameraPlaced = false;
    bool deformCameraPlaced = false;
    // Whether the print list on disk (pvl_file_name) was written from the input as it stands:
    // set when the print list is written, cleared by every change of the input. A save copies
    // only a current print list (kvt_pvl_file_name), else it removes the old copy.
    bool printListCurrent = true;
    // Whether the print list on disk was written since the last save (or the opening): only such
    // a list is copied again, so that a save without a change writes no file that was not there.
    bool printListUncopied = false;
    // Whether a calculation ran since the data file was read or written: the analysis and check
    // files on disk are then that run's, not the file's, and leaving without a save removes them.
    bool runSinceSave = false;
    // The reason a deflection check is not made, as the status line shows it while its results
    // are chosen (cleared with the choice of other results).
    QString deflectionNote;
    // Set when an input change dropped the results on screen, cleared when a calculation runs:
    // the status line keeps saying so beside the selection count until then.
    bool resultsOutdated = false;
    // Set when the print settings changed the height of the detail diagrams after the check run
    // that drew the detail list: the print start runs the checks again.
    bool detailDiagramsOutdated = false;
    // Why the last calculation on the input as it stands left no check results (a failed
    // analysis, a failed check run, memory that could not be had); empty after a run with
    // results and after every change of the input. The status line, the print action and a print
    // without results say it.
    QString runFailure;
    // A calculation that ended without results: nothing of its results is kept, the status line
    // says why (the reason for the status line; the print takes the whole reason).
    void calculationFailed(const QString &statusText, const QString &reason);
    // The design-check run on the load-case results, with the status line's closing words.
    void runCheckRun();
    // A print without check results: why, and whether the input alone is to be printed (the list
    // then says so at its head). True for "Ja".
    bool printWithoutResultsAccepted();
    // At the end of construction: a component read with its check results shows them.
    void showReadResults();
    // When the readers skipped rows of the data file or kept a default in place of a value: in
    // place of restoreStoredResults the component is marked changed and its stored results are
    // set aside as outdated (kept on disk, neither shown nor printed); at the end of
    // construction the lines are shown in one message.
    void setStoredResultsAside();
    void showSkippedRows();

    // EditorHost and the slots of the element commands.
    QPixmap woodPixmap() const override;
    void setAreaViewCamera(int view, ANSICHT_DATA *stored, bool withSlider) override;
    QComboBox *resultCombo(int which) override;
    int resultViewMode() const override;
    void setCutLinePrintScreen(KOLP_CUTLINE *line, DRUCKSCREEN_DATA *screen, int component) override;
    int writePrintScreenPng(DRUCKSCREEN_DATA *screen, const char *fileName) override;
    KOLP_TreeItem *createBeam(bool interactive, int openingId, double x1, double y1, double x2,
                              double y2) override;
    KOLP_TreeItem *newOpening(bool interactive);
    KOLP_TreeItem *newPointSupport(bool interactive);
    KOLP_TreeItem *newLineSupport(bool interactive);
    KOLP_TreeItem *newJoint(bool interactive);
    KOLP_TreeItem *newAreaLoad(KOLP_AREALOAD *record, bool numbered);
    KOLP_TreeItem *newPartLoad(KOLP_PARTLOAD *record, bool numbered);
    KOLP_TreeItem *newLineLoad(KOLP_LINELOAD *record, bool numbered);
    KOLP_TreeItem *newSingleLoad(KOLP_SINGLELOAD *record, bool numbered);
    KOLP_TreeItem *addScheibePointItem(KOLP_WAND_NW_VERF_SCHEIBE_POINT *point) override;
    KOLP_TreeItem *addPlattePointItem(KOLP_WAND_NW_VERF_PLATTE_POINT *point) override;
    KOLP_TreeItem *addDetailPointAreaItem(DetailPunkt *point) override;
    // The point's item is not put in the beam item's list (the caller pairs it with the record).
    KOLP_TreeItem *addDetailPointBeamItem(DetailPunkt *point, KOLP_BEAM *beam) override;

    // Scene item and tree node of an existing record (the record is not added to its list).
    // The load members return null when the load is filed under no load case of the actions
    // tree (a new load's dialog rejected, or its load case missing): node, item and record are
    // then released.
    KOLP_TreeItem *addLochItem(KOLP_LOCH *record);
    KOLP_TreeItem *addPointSupportItem(KOLP_POINTSUPPORT *record);
    KOLP_TreeItem *addLineSupportItem(KOLP_LINESUPPORT *record);
    KOLP_TreeItem *addBeamItem(KOLP_BEAM *record);
    KOLP_TreeItem *addFugeItem(KOLP_FUGE *record);
    KOLP_TreeItem *addAreaLoadItem(KOLP_AREALOAD *record);
    KOLP_TreeItem *addPartLoadItem(KOLP_PARTLOAD *record);
    KOLP_TreeItem *addLineLoadItem(KOLP_LINELOAD *record);
    KOLP_TreeItem *addSingleLoadItem(KOLP_SINGLELOAD *record);
    // The element clipboard: the selected items' entries (type code, then the element's
    // payload) on the system clipboard under elementMimeType; paste reads entries until the
    // stream ends and makes new elements (loads through their new-element functions).
    void copyItemsToClipboard(const QList<QGraphicsItem *> &items);
    void writeItemsToStream(QDataStream &stream, const QList<QGraphicsItem *> &items);
    // The number of elements taken (those whose place fell off the wall are not).
    int pasteItems(QDataStream &stream, int offset, bool selectPasted);
    // Takes the element of the node (an element row of either tree) with its scene item and
    // record out of the component, as deleteItem does, without marking it.
    void removeElement(QStandardItem *node);
    void selectPastedItems(const QSet<QGraphicsItem *> &items);

    // Items and nodes of every element record of the project; loads without a valid load case
    // are dropped with one warning naming them.
    void populateElements();
    // Element nodes own their scene item and result-list entry: installs their release.
    static void installTreeItemReleaseHooks();
    // German name of a type code: the enumerator's name, "undefinedType" for 75535, "gar kein
    // Typ" for the joint codes, the summary code and every unknown code.
    static QString itemTypeName(int type);

public slots:
    // Change notification and window state.
    void setDirty(int lf = 1, int nw = 1, int save = 1) override;
    void setCombosActivity(int calc);
    void set_calc_modus(int mode) override;
    void set_statusKosLabel(double x, double y) override;
    // A note of a gesture (a drop, a key step, a toolbox move that did not end where it was
    // asked to) in the status line; results an input change dropped stay said beside it.
    void showStatusNote(const QString &text);
    // Shows the input origin of the data (inputOriginX/Y) in the view's origin cross and grid and
    // in the status line, after something other than the grid dialog has moved it.
    void showInputOrigin();
    void slotFitPage();
    void EditToolBox();
    void show_helpview();
    void updateUi();
    void set_DruScreens_ptr_resultSubTyp();

    // Style sheets and fonts.
    void refreshMyStyleSheet();
    QString getMyStyleSheet();
    void setMyStyleSheet(QString extraqss);
    void setMyStyleSheet();
    void set_application_font();
    void set_application_default_font();

    // Element settings.
    int KolpEinstellungen(bool disableCancel = false);
    int DinEinstellungen();
    int LochEinstellungen(KOLP_TreeItem *item);
    int BeamEinstellungen(KOLP_TreeItem *item) override;
    int PointSupportEinstellungen(KOLP_TreeItem *item);
    int DetailPointEinstellungen(KOLP_TreeItem *item);
    int LineSupportEinstellungen(KOLP_TreeItem *item);
    int FugeEinstellungen(KOLP_TreeItem *item);
    int AreaLoadEinstellungen(KOLP_TreeItem *item);
    int PartLoadEinstellungen(KOLP_TreeItem *item);
    int LineLoadEinstellungen(KOLP_TreeItem *item);
    int SingleLoadEinstellungen(KOLP_TreeItem *item);

    // Commands whose bodies come with the editing, calculation, result and print commands.
    void cheat_codes();
    void ExitClicked();
    bool fileSave();
    void createTreeSystemContextMenu(QPoint point);
    bool startCalulation();
    // "Berechnung starten": the calculation, then the area view of the first load case once
    // the results stand.
    void calculateAndShowResults();
    void startPrint();
    void setCobViewMode();
    void get_values_from_CobViewMode(Nachweis *nachw, int *resultTyp, int *resultSubTyp,
                                     int *resultValue);
    void store_VsplitterViewPlotSizes(int pos, int index);
    void updateGrafSettingsItems(DARSTELLUNG_DATA &d);
    void GridEinstellungen();
    int DruScreenAreaEinstellungen(DRUCKSCREEN_DATA *q);
    int DruScreenAreaEinstellungen();
    int DruScreenLineEinstellungen(DRUCKSCREEN_DATA *q);
    int DruScreenLineEinstellungen();
    void DruckEinstellungen();
    void ViewSettings();
    void addViewSetting();
    void addDruScreenArea();
    void addDruScreenLine();
    void clickCutLine(QTableWidgetItem *item);
    void editAddItem();
    void editCopy();
    void editCut();
    void editPaste();
    void editItem();
    void nachVorneItem();
    void nachHintenItem();
    void ACTEDITirkungen();
    void EditNachweise();
    void editDelete();
    void deleteItem(QModelIndex &index) override;
    void deleteItem();
    void deleteItemNoTree(KOLP_TreeItem *item) override;
    void TreeSystem_click(QModelIndex index);
    void TreeSystem_doubleclick(QModelIndex index);
    void TreeEin_click(QModelIndex index);
    void TreeEin_doubleclick(QModelIndex index);
    void TreeNachw_doubleclick(QModelIndex index);
    void TreeSystem_set_visible(QModelIndex parent);
    void TreeSystem_set_visible();
    void TreeEin_set_visible(QModelIndex parent);
    void TreeEin_set_visible();
    void selectionChanged();
    void sync_selections_tree();
    void sync_selections_scene(QItemSelection selected, QItemSelection deselected);
    int checkItemsInsideWand();
    // Names the partial area loads the analysis does not take as entered (over an opening,
    // beyond the wall, or in the in-plane calculation) with the share it does take, and asks
    // whether to calculate all the same; true when there is none or the answer is "Ja".
    bool partialLoadsOnPanelAccepted();
    int CutLineEinstellungen(KOLP_CUTLINE *q);
    int CutLineEinstellungen();
    void editCutLine(QTableWidgetItem *item);
    void addCutLine(KOLP_CUTLINE *l);
    void addCutLine();
    void applyToolboxSelection(ToolBoxDATA &data);
    void execToolboxAction(QModelIndex index, ToolBoxDATA &data);
    // The move, alignment or rotation of execToolboxAction, without marking the component; the
    // status line's note when the element did not go where the toolbox asked (empty else).
    QString moveElement(const QModelIndex &index, ToolBoxDATA &data);
    // One row of the toolbox: moveElement, marking the component when its input changed; the
    // note of moveElement.
    QString toolboxStep(const QModelIndex &index, ToolBoxDATA &data);

public:
    // The collision check before an analysis: the number of collisions listed in its message
    // (0: none). setShapeMode sets ShapeMode on every item of the scene but the wall.
    int checkItemCollisions();
    void setShapeMode(int mode);
    // Binds a stored view to the current results by the ids of its check and entry (a view of an
    // older file by its stored positions of result type and load case, which name its own source
    // only while the type code and load-case name stored with it agree, and then give it its
    // ids); otherwise its source cell becomes null (gone). Its quantity stays.
    void bindViewSource(ANSICHT_DATA *view);

protected:
    // The close box: asks when there are unsaved changes; ends the program without saving.
    void closeEvent(QCloseEvent *event) override;

private:
    // The input checks of a calculation start (checks present, layup, joints); false after
    // the message of the first fault.
    bool calculationInputAccepted();
    // The selection links of the scene and the trees, cut before the window goes.
    void disconnectSelectionSync();
    // The way out of both exits without a save ("Ende ohne zu speichern", the close box).
    void leaveWithoutSaving();

    // withMenu: the item gets the trees' context menu and its actions; connect: its dirty
    // signal reaches setDirty (the check points connect nothing).
    KOLP_TreeItem *makeElementNode(ElementItemBase *item, void *record, int type, const char *icon,
                                   bool withMenu, bool connect = true);
    KOLPItem *hostWallItem() override { return wallItem; }
    KOLP_TreeItem *addDetailPointNode(DetailPointItem *item, DetailPunkt *point, int type,
                                      KOLP_TreeItem *group);
    KOLP_TreeItem *addCheckPointNode(const QString &kind, double x, double y, void *record);
    void appendElementNode(KOLP_TreeItem *group, KOLP_TreeItem *node, const QString &name);
    void addResultListEntry(KOLP_TreeItem *node, void *record, int type, const char *icon);
    KOLP_TreeItem *fileLoadNode(KOLP_TreeItem *node, ElementItemBase *item, int loadCase,
                                QStandardItem **loadCaseItem,
                                int (MainWindow::*settings)(KOLP_TreeItem *));
    int runElementDialog(QDialog *dialog, const char *what);
    // Runs the modal dialog (what names its wait); setDirty(lf, nw, save) when the input differs
    // from before, whichever button ended the dialog: a cancel keeps what the OK of one of its
    // sub-dialogs stored. After a cancel that switched only the annex the check results alone are
    // outdated (setDirty(0, 1, 1)). Returns the dialog's answer; the caller deletes the dialog.
    int runInputDialog(QDialog *dialog, const char *what, int lf, int nw, int save);
    // setDirty(lf, nw, save) when the input (MEBA95_DATA::comparedInput, the text a save would
    // write with every digit) differs from before: an OK or an Apply that changed no value
    // changes nothing, and the results and the files that belong to them stay.
    void setDirtyIfChanged(const QByteArray &before, int lf, int nw, int save);
    int finishLoadDialog(QDialog *dialog, KOLP_TreeItem *node, int type, const char *icon,
                         const char *what);
    KOLP_TreeItem *finishNewElement(KOLP_TreeItem *node, bool interactive, bool lineEntry,
                                    int (MainWindow::*settings)(KOLP_TreeItem *));
    // Takes the element's scene item out of the scene and removes the node's row.
    void removeElementRow(QStandardItem *node);
    void removeBeamRow(QStandardItem *node);
    void takeListEntry(QStandardItem *node);
    void setSelectionStatus();
    void enableSelectionActions(bool on);
    void connectTreeSelections(bool on);
    // Selects or deselects the scene item of a tree row by its type.
    void selectRowItems(const QModelIndex &index, bool select);
    // Pieces of setCobViewMode: the editable element items with their openings, and the result
    // area of the modes "System", "Konturen" and "Linien".
    void showEditableItems();
    void showSystemMode();
    void showContourMode(void *source, int type, int checkType, int sub, int value, int H, int H90);
    void showLineMode(QObject *from, void *source, int value, int H, int H90);
    void placeCamera(VtkErgArea &area, bool &placed, bool hadCamera, ANSICHT_DATA &camera);
    // Pieces of the print commands: a screen's line plot for the current line-diagram element,
    // the result source of the current load-case entry, and the run of a print-screen dialog.
    int linePlotKind(DRUCKSCREEN_DATA *screen);
    // The screen's quantity code, result type, and from the load-case entry its result object
    // and result number.
    void bindScreenToCombos(DRUCKSCREEN_DATA *screen);
    int runScreenDialog(QDialog *dialog, const char *what);
    // Keeps a new screen after its dialog's answer (0 throws it away), switching the chapter of
    // the selected graphics on with the first one.
    void keepScreen(DRUCKSCREEN_DATA *screen, int result);
    // Binds the screen to the current results by the ids of its source (a screen of an older
    // file by its stored positions, which then give it its ids): its result object, result type
    // and combo positions; returns and stores whether its source and quantity are there
    // (ScreenSourceState).
    int bindScreenSource(DRUCKSCREEN_DATA *screen);
    // The entries of the four result combos and the view mode, and their return.
    struct ResultSelection {
        int mode, type, source, quantity, viewMode;
    };
    ResultSelection currentResultSelection() const;
    void restoreResultSelection(const ResultSelection &shown);
    // Shows a bound screen's result in the combos and its camera on the area view.
    void selectScreenResult(DRUCKSCREEN_DATA *screen);
    // Draws a bound area screen's own picture into the file, not turned; 1 when drawn. An older
    // file of the name is removed first.
    int drawScreenPicture(DRUCKSCREEN_DATA *screen, const char *fileName);
    // Prints the print screens marked for printing (pictures and cut-line lists); false when a
    // cut-line list file could not be written.
    bool renderPrintScreens();
    bool writeCutLineList(DRUCKSCREEN_DATA *screen);
    void restoreResultArea(int mode);
};

// The scene rectangle that the view's viewport shows now (null rectangle without view).
QRectF visibleSceneRect(QGraphicsView *view);

// The view mode that shows a print screen's results: 1 contours (also the cut lines), 2 the
// deformed net, 7 the line diagrams; -1 for a kind bound to no result.
int screenViewMode(int kind);

// The name of the component kind of a calculation mode: "Wand", "Platte", "Faltwerk".
const char *componentWord(int mode);

// The main window once main has shown it; null before (and while it is being built).
extern MainWindow *main_window;

// "7Q-KOLP, " + basic_name + " [*]" (the placeholder of the modified marker).
QString mainWindowTitle();
// The status line once the input has changed after a calculation: the results shown no longer
// belong to the input; "geändert" while the change is unsaved (the title's "*"), "gespeichert"
// once it is saved.
QString resultsOutdatedText(bool unsaved = true);
// The status note when "Verformung" is chosen with a design check as result type: a check has no
// deformation, so the load case named is shown instead.
QString deformationOfCheckNote(const QString &check, const QString &loadCase);
// The state icon of an icon base: ":/<b>_nr.png" normal, ":/<b>_mo.png" under the mouse
// (Active), ":/<b>_ia.png" disabled, each for both states.
QIcon makeStateIcon(const char *base);
// Adds the actions to the menu and the toolbar (either may be null); a null entry is a
// separator. The toolbar gets the program's toolbar style and 28 x 28 icons.
void addActionsToMenuAndToolBar(QMenu *menu, QToolBar *toolbar, const QList<QAction *> &actions);
// Gives every widget of the application but those named "pb_font_default" the font.
void applyFontToWidgets(const QFont &font);
// The style sheet of the program folder's "orvo.css" and "meba95.css" (Latin-1 text, each up to
// its first zero byte); a missing file contributes nothing.
QString readProgramStyleSheets(const QString &folder);
// The OpenGL check: shows the version of an offscreen OpenGL context (nothing without one).
void openGLCheck();
