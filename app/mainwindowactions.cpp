// The 34 actions of the main window, the four result combos, the menus and toolbars, the
// status line and the menus' accelerators.
#include "app/mainwindow.h"

#include "editor/accelerators.h"
#include "model/kolpdata.h"
#include "model/kolptreeitem.h"
#include "model/resultcatalog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>

// Builds one icon from three resource pictures that share a base name: "but_save" loads
// :/but_save_nr.png, :/but_save_mo.png and :/but_save_ia.png. The first serves the normal look,
// the second the hovered one and the third the disabled one, so a new base name needs all three in
// the resources.
QIcon makeStateIcon(const char *base)
{
    const QString b = QString::fromLatin1(base);
    QIcon icon(QStringLiteral(":/%1_nr.png").arg(b));
    const QPixmap over(QStringLiteral(":/%1_mo.png").arg(b));
    const QPixmap inactive(QStringLiteral(":/%1_ia.png").arg(b));
    // Both states get the pictures, so a checked action shows the same hover and disabled look as
    // an unchecked one.
    for (QIcon::State state : {QIcon::On, QIcon::Off}) {
        icon.addPixmap(over, QIcon::Active, state);
        icon.addPixmap(inactive, QIcon::Disabled, state);
    }
    return icon;
}

namespace {

// A result combo whose open list shows every entry whole. The list draws its rows as menu entries
// (room for a check mark, margins beside picture and text), wider than the combo's own label:
// opened at the combo's width it cut "Verformung" to "Ver…ung". It opens as wide as its widest row.
class WholeEntriesComboBox : public QComboBox
{
public:
    using QComboBox::QComboBox;
    // The width is worked out anew on each opening, so it follows entries that were added or
    // replaced since the last one. It has to be set before the base class call, which sizes and
    // shows the popup.
    void showPopup() override
    {
        QAbstractItemView *list = view();
        // The column hint covers the rows alone, so the frame is added for both sides: a hint of
        // 140 with a frame of 1 gives 142. As it is only a minimum, a wider combo still opens its
        // list at its own width.
        list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth());
        QComboBox::showPopup();
    }
};

// One action with its state icon, text, standard key and data (-1: none).
QAction *makeAction(QObject *parent, const char *iconBase, const QString &text,
                    QKeySequence key = QKeySequence(), int data = -1)
{
    auto *a = new QAction(makeStateIcon(iconBase), text, parent);
    // The sequence is empty when the caller passes no key, and also when the platform binds
    // nothing to the standard key asked for; both leave the action without a shortcut.
    if (!key.isEmpty())
        a->setShortcut(key);
    // A code of 0 is stored like any other. Without data the action keeps an invalid QVariant,
    // which toInt() also reads as 0.
    if (data >= 0)
        a->setData(data);
    return a;
}

// Looks texts up in the "MainWindow" context from free functions, too. Without a matching
// translation the German source text comes back, read as UTF-8.
QString tr_(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

} // namespace

// Creates the actions and the four combos as children of the window. It must run before
// createMenusAndToolBars(), which puts these pointers into menus, toolbars and the combo grid.
void MainWindow::createActions()
{
    using K = QKeySequence;
    // Actions that stand for an element kind carry its item type code as data, the same codes the
    // clipboard stream uses; the other actions carry none.
    wandAct = makeAction(this, "icon", tr_("Wandeinstellungen"), K(), KOLPItemType);
    deleteAct = makeAction(this, "but_trash", tr_("Löschen"), K(K::Delete));
    saveAct = makeAction(this, "but_save", tr_("Eingabedaten speichern"), K(K::Save));
    druckEinstellungenAct = makeAction(this, "but_druein", tr_("Druckeinstellungen"));
    printAct = makeAction(this, "but_dru", tr_("Drucken"), K(K::Print));
    printPreviewAct = makeAction(this, "but_prev", tr_("Druckvorschau"));
    einwirkungenAct = makeAction(this, "but_ein", tr_("Einwirkungsverwaltung"));
    nachweiseAct = makeAction(this, "but_nach", tr_("Nachweisverwaltung"));
    dinEinstellungenAct = makeAction(this, "but_din", tr_("Nachweiseinstellungen"));
    exitAct = makeAction(this, "filequit", tr_("Ende"), K(K::Quit));
    helpAct = makeAction(this, "help", tr_("Hilfe"), K(K::HelpContents));
    calcAct = makeAction(this, "orvo_cal", tr_("Berechnung starten"));
    toolBoxAct = makeAction(this, "but_hammer", tr_("Verschieben/Verdrehen"));
    areaLoadAct = makeAction(this, "but_areaload", QStringLiteral("Neue Flächenenlast/Eigengewicht"),
                             K(), AreaLoadItemType);
    lineLoadAct = makeAction(this, "but_lineload", tr_("Neue Linienlast"), K(), LineLoadItemType);
    partLoadAct = makeAction(this, "but_partload", QStringLiteral("Neue Teilflächenenlast"), K(),
                             PartLoadItemType);
    singleLoadAct = makeAction(this, "but_force", tr_("Neue Einzellast"), K(), SingleLoadItemType);
    lochAct = makeAction(this, "loch", QStringLiteral("Neue Öffnung"), K(), LochRectItemType);
    pointSupportAct = makeAction(this, "but_pointsupport", tr_("Neues Punktlager"), K(),
                                 PointSupportItemType);
    lineSupportAct = makeAction(this, "but_linesupport", tr_("Neues Linienlager"), K(),
                                LineSupportItemType);
    beamAct = makeAction(this, "but_beam", tr_("Neuer Stab"), K(), BeamItemType);
    // Built without makeAction because this icon has a single picture and no _nr/_mo/_ia set; Qt
    // derives its disabled look. The cast stores a plain int, as makeAction does for the others.
    fugeAct = new QAction(QIcon(QStringLiteral(":/but_fuge.png")), tr_("Neue Fuge"), this);
    fugeAct->setData(static_cast<int>(FugeItemType));
    copyAct = makeAction(this, "editcopy", tr_("Kopieren"), K(K::Copy));
    cutAct = makeAction(this, "editcut", tr_("Ausschneiden"), K(K::Cut));
    pasteAct = makeAction(this, "editpaste", QStringLiteral("Einfügen"), K(K::Paste));
    cutLineAct = makeAction(this, "cutline", tr_("Schnitt anlegen"));
    druScreenAreaAct = makeAction(this, "but_prnaddk",
                                  QStringLiteral("Ausgewählte Druckgrafik\nfür Flächenplot erzeugen"));
    druScreenLineAct = makeAction(this, "but_prnaddl",
                                  QStringLiteral("Ausgewählte Druckgrafik\nfür Schnittlinie(n) erzeugen"));
    addViewAct = makeAction(this, "but_disc", tr_("Ansicht speichern"));
    viewSettingsAct = makeAction(this, "but_ansi", tr_("Ansicht laden"));
    // The zoom keys pass through the translation, so a language can put them on other keys. They
    // are plain characters, not standard keys of the platform.
    zoomInAct = makeAction(this, "zoom-in", tr_("Zoom In"), K(tr_("+")));
    zoomOutAct = makeAction(this, "zoom-out", tr_("Zoom Out"), K(tr_("-")));
    // Fitting the view takes the platform's full-screen key, F11 on Windows, so that key is not
    // free for a real full-screen switch.
    zoomFitAct = makeAction(this, "zoom-fit", tr_("Zoom Einpassen"), K(K::FullScreen));
    gridEinstellungenAct = makeAction(this, "but_views", tr_("Bildschirmeinstellungen"),
                                      K(K::Preferences));

    modeCombo = new WholeEntriesComboBox(this);
    modeCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    modeCombo->clear();
    struct ModeEntry {
        const char *picture;
        const char *text;
        int data;
    };
    // The last number is the mode's code, not its row: "Linien" is row 3 with code 7, "Punkte" row
    // 4 with code 4. Look modes up with findData(), as calculateAndShowResults() does for code 1;
    // rows can then be moved as long as the codes stay.
    const ModeEntry modes[] = {{":/blech_result_4.png", "System", 0},
                               {":/blech_result_1.png", "Konturen", 1},
                               {":/blech_result_2.png", "Verformung", 2},
                               {":/blech_result_5.png", "Linien", 7},
                               {":/blech_result_6.png", "Punkte", 4}};
    for (const ModeEntry &m : modes) {
        QIcon icon;
        const QPixmap picture(QString::fromLatin1(m.picture));
        icon.addPixmap(picture, QIcon::Normal, QIcon::Off);
        // Read as Latin-1, so the table's texts must stay plain ASCII: an umlaut in a UTF-8 source
        // would show as two characters.
        modeCombo->addItem(icon, QString::fromLatin1(m.text));
        modeCombo->setItemData(modeCombo->count() - 1, m.data, Qt::UserRole);
    }
    modeCombo->setObjectName(QStringLiteral("resultArtCombo"));
    resultTypeCombo = new WholeEntriesComboBox(this);
    loadCaseCombo = new WholeEntriesComboBox(this);
    resultQuantityCombo = new WholeEntriesComboBox(this);
    modeCombo->setToolTip(QStringLiteral("Modus"));
    resultTypeCombo->setToolTip(QStringLiteral("Ergebnistyp"));
    loadCaseCombo->setToolTip(QStringLiteral("Lastfall/Extremierung"));
    resultQuantityCombo->setToolTip(QStringLiteral("Ergebnisgröße"));
    // These combos change their entries while the program runs, and this policy lets their width
    // follow; Qt's default would fix it at the first show.
    for (QComboBox *c : {resultTypeCombo, loadCaseCombo, resultQuantityCombo})
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    fillResultCombo(resultQuantityCombo, 1, nullptr, nullptr, nullptr, -1);
    setCombosActivity(0);
}

// The order of the blocks is the order of the menus in the bar and of the toolbars in their rows.
void MainWindow::createMenusAndToolBars()
{
    setUnifiedTitleAndToolBarOnMac(true);

    editMenu = menuBar()->addMenu(tr_("Eingabe"));
    editToolBar = addToolBar(tr_("Eingabe"));
    // QMainWindow::saveState() and restoreState() find toolbars by object name, so each name must
    // be unique, and changing one loses its saved position.
    editToolBar->setObjectName(QStringLiteral("editToolBar"));
    // A nullptr in the list stands for a separator and splits the entries into groups.
    addActionsToMenuAndToolBar(editMenu, editToolBar,
                               {einwirkungenAct, nachweiseAct, dinEinstellungenAct, nullptr,
                                wandAct, lochAct, beamAct, fugeAct, lineSupportAct,
                                pointSupportAct, nullptr, areaLoadAct, partLoadAct, lineLoadAct,
                                singleLoadAct});

    QMenu *screenMenu = menuBar()->addMenu(tr_("Bildschirm/Objekte"));
    QToolBar *screenToolBar = addToolBar(tr_("Bildschirm/Objekte"));
    screenToolBar->setObjectName(QStringLiteral("BildschirmToolBar"));
    addActionsToMenuAndToolBar(screenMenu, screenToolBar,
                               {copyAct, cutAct, pasteAct, toolBoxAct, deleteAct, nullptr,
                                zoomInAct, zoomOutAct, zoomFitAct, gridEinstellungenAct});

    calcMenu = menuBar()->addMenu(tr_("Berechnung"));
    // The calculation with its result combos, the results, print and file toolbars stand in a
    // second row: in one row with the input toolbars they no longer fit the window's default
    // width once the results toolbar shows, and the toolbars would fold into "»".
    addToolBarBreak();
    calcToolBar = addToolBar(tr_("Berechnung"));
    calcToolBar->setObjectName(QStringLiteral("calcToolBar"));
    addActionsToMenuAndToolBar(calcMenu, calcToolBar, {calcAct});
    // Added to the menu directly, so it has no toolbar button. It starts disabled because no run
    // has produced messages yet.
    runNotesAct = calcMenu->addAction(tr_("Meldungen der Berechnung"));
    runNotesAct->setObjectName(QStringLiteral("runNotesAct"));
    runNotesAct->setEnabled(false);
    // A toolbar lays its widgets out in one line, so the combos sit in a block of their own with a
    // grid of two rows and two columns. Adding them to the grid makes them children of this block
    // instead of the window.
    auto *comboBlock = new QWidget(calcToolBar);
    auto *grid = new QGridLayout(comboBlock);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    comboBlock->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
    // Only the right column's combos ask for extra width, so spare room goes to result type and
    // load case while mode and quantity stay compact.
    resultTypeCombo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    loadCaseCombo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    grid->addWidget(modeCombo, 0, 0);
    grid->addWidget(resultQuantityCombo, 1, 0);
    grid->addWidget(resultTypeCombo, 0, 1);
    grid->addWidget(loadCaseCombo, 1, 1);
    calcToolBar->addWidget(comboBlock);
    calcToolBar->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);

    ergMenu = menuBar()->addMenu(tr_("Ergebnisse"));
    ergToolBar = addToolBar(tr_("Ergebnisse"));
    ergToolBar->setObjectName(QStringLiteral("ergToolBar"));
    addActionsToMenuAndToolBar(ergMenu, ergToolBar,
                               {addViewAct, viewSettingsAct, druScreenAreaAct, cutLineAct,
                                druScreenLineAct});

    printMenu = menuBar()->addMenu(tr_("Drucken"));
    printToolBar = addToolBar(tr_("Drucken"));
    printToolBar->setObjectName(QStringLiteral("printToolBar"));
    addActionsToMenuAndToolBar(printMenu, printToolBar,
                               {druckEinstellungenAct, printPreviewAct, printAct});

    // The popup lists the toolbars that exist at this moment, so one added after this call gets no
    // entry in the view menu. Qt returns null when there is nothing to list.
    QMenu *standard = createPopupMenu();
    QMenu *viewMenu = menuBar()->addMenu(tr_("Ansicht"));
    if (standard) {
        QList<QAction *> entries;
        for (QAction *a : standard->actions())
            entries << (a->isSeparator() ? nullptr : a);
        // No toolbar is passed, so the switches appear in the menu only.
        addActionsToMenuAndToolBar(viewMenu, nullptr, entries);
        // The entries are the toolbars' own switches; the popup itself is not needed.
        delete standard;
    }

    fileMenu = menuBar()->addMenu(tr_("Datei"));
    fileToolBar = addToolBar(tr_("Datei"));
    fileToolBar->setObjectName(QStringLiteral("fileToolBar"));
    addActionsToMenuAndToolBar(fileMenu, fileToolBar, {saveAct, helpAct, exitAct});

    // There are no results at the start. Choosing the contour view after a calculation makes the
    // menu active.
    ergToolBar->hide();
    ergMenu->setEnabled(false);

    setStatusBar(new QStatusBar);
    // This label is shared: both area views write to it, and startCalulation() hands it and the
    // progress bar to meba95_data for the run. It must exist before the views receive it below.
    statusLabel = new QLabel(QStringLiteral("Status"), this);
    // A long message (what a check run left out, why a check is not made) is broken into lines
    // rather than cut at the window's edge.
    statusLabel->setWordWrap(true);
    modeLabel = new QLabel(this);
    kosLabel = new QLabel(this);
    progressBar = new QProgressBar(this);
    progressBar->setTextVisible(false);
    areaViewContour.set_lbl_message(statusLabel);
    areaViewDeform.set_lbl_message(statusLabel);
    statusBar()->addPermanentWidget(modeLabel, 0);
    statusBar()->addPermanentWidget(kosLabel, 0);
    // Permanent widgets are not covered by temporary status messages. The stretch factors divide
    // the spare width 2 to 1 between label and progress bar: of 300 spare pixels the label gets
    // 200 and the bar 100.
    statusBar()->addPermanentWidget(statusLabel, 2);
    statusBar()->addPermanentWidget(progressBar, 1);
    statusBar()->setSizeGripEnabled(true);

    // Runs last so that the menu bar already holds its menus and entries. The candidate characters
    // come from the translation, so a language can supply its own set.
    setAccelerators(menuBar(), QCoreApplication::translate("_Alphabet",
                                                           "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                                                           "Accelerator Keys"));
}
