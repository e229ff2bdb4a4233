// Construction, actions, menus, change notification and window state of the main window.
#include "app/checklibraries.h"
#include "app/orvosplitter.h"
#include "editor/displaysettings.h"
#include "editor/formwidgets.h"
#include "editor/graphicsview.h"
#include "editor/kolpitem.h"
#include "model/kolptreeitem.h"
#include "model/kolptrees.h"
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "platform/orvowin/helpview.h"
#include "views/vtkergarea.h"
#include "testdata/support/keptpictures.h"
#include "windowfixture.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Strips the mnemonic ampersands, so a menu or action text compares as the user reads it: "&Datei"
// becomes "Datei". The text is taken by value, so remove() works on a copy and the caller's string
// stays as it was.
QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Renders the icon at 32 by 32 in the given mode and compares it with the picture file. QImage
// equality covers size, format and pixels, so a picture of another size counts as different. A
// file that cannot be loaded gives a null image and the result false; otherwise an empty icon
// would equal a missing picture.
bool samePicture(const QIcon &icon, QIcon::Mode mode, const QString &file)
{
    // Pixmaps keep premultiplied alpha: compare in that form.
    const QImage want = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage got =
        icon.pixmap(QSize(32, 32), mode).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return !want.isNull() && got == want;
}

} // namespace

TEST_F(WindowTest, SystemTreeHoldsTheWallAndItsGroups)
{
    // Without a fill function an empty project is saved and the data in memory is emptied again,
    // so the window built next has to read the project from its file.
    writeProject();
    auto w = open();
    // windowTitle() returns the text as it was set, with Qt's placeholder [*] still in it. Qt
    // draws an asterisk there while the window is modified, so this comparison does not depend on
    // that state.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("7Q-KOLP, Testwand [*]"));
    ASSERT_EQ(w->systemRoot->rowCount(), 1);
    QStandardItem *wall = w->systemRoot->child(0);
    EXPECT_EQ(wall->data(TypeRole).toInt(), KOLPItemType);
    EXPECT_EQ(wall->text(), QStringLiteral("Wand"));
    struct Group {
        const char *text;
        int type;
        int elementType;
        bool checkable;
    };
    // The rows stand in tree order, since row i is compared with entry i. The type alone does not
    // identify a group: four of them carry 65554 and differ in the element type kept under
    // SceneItemRole, such as 65553 for "Stäbe" and 65561 for "NW Verformung".
    const std::vector<Group> groups = {
        {"Öffnungen", 65545, 65541, false},     {"Stäbe", 65554, 65553, true},
        {"Linienlager", 65548, 65543, true},   {"Fugen", 65559, 65560, true},
        {"Punktlager", 65547, 65551, true},    {"Detailpunkte Fläche", 65554, 65555, true},
        {"Detailpunkte Stab", 65554, 65556, true},     {"NW Verformung", 65554, 65561, true}};
    // This has to be an ASSERT: the loop below runs over the tree's rows and indexes the table
    // with them, so one row too many would read past the end of the vector.
    ASSERT_EQ(wall->rowCount(), static_cast<int>(groups.size()));
    for (int i = 0; i < wall->rowCount(); ++i) {
        QStandardItem *g = wall->child(i);
        EXPECT_EQ(g->text(), QString::fromUtf8(groups[i].text));
        EXPECT_EQ(g->data(TypeRole).toInt(), groups[i].type) << i;
        EXPECT_EQ(g->data(SceneItemRole).toInt(), groups[i].elementType) << i;
        EXPECT_EQ(g->isCheckable(), groups[i].checkable) << i;
        if (groups[i].checkable) {
            EXPECT_EQ(g->checkState(), Qt::Checked);
        }
    }
    ASSERT_EQ(w->einRoot->rowCount(), 1);
    EXPECT_EQ(w->einRoot->child(0)->text(), QStringLiteral("Gesamte Belastung"));
    EXPECT_EQ(w->einRoot->child(0)->data(TypeRole).toInt(), GesamteBelastungType);
    EXPECT_EQ(w->nachwRoot, w->nachwModel->invisibleRootItem());
    EXPECT_EQ(w->treeNachw->model(), w->nachwModel);
}

TEST_F(WindowTest, LayoutShowsOnlyTheEditorViewAndTreesAFifth)
{
    writeProject();
    auto w = open();
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    // The size is rounded, not cut off: an available width of 1366 gives 819.6 and so 820, where a
    // plain cast would give 819.
    EXPECT_EQ(w->width(), static_cast<int>(std::lround(0.6 * avail.width())));
    EXPECT_EQ(w->height(), static_cast<int>(std::lround(0.6 * avail.height())));
    // The window must be shown before visibility is asked for. Qt reports a child as visible only
    // when its parents are shown too, so without this line the checks on the hidden views would
    // pass whatever the layout does.
    w->show();
    EXPECT_TRUE(w->view->isVisible());
    for (QWidget *hidden : {static_cast<QWidget *>(&w->areaViewContour), static_cast<QWidget *>(&w->areaViewDeform),
                            static_cast<QWidget *>(&w->cutLineView), static_cast<QWidget *>(&w->lineView),
                            static_cast<QWidget *>(w->cutLineTable), static_cast<QWidget *>(w->reactionTable),
                            static_cast<QWidget *>(w->lineResultList)})
        EXPECT_FALSE(hidden->isVisible());
    // The share is taken from the sum of the two pane widths, which leaves out the splitter
    // handle. The tolerance of 0.02 allows for whole pixels and minimum widths.
    const QList<int> sizes = w->Hsplitter->sizes();
    ASSERT_EQ(sizes.size(), 2);
    EXPECT_NEAR(double(sizes[0]) / (sizes[0] + sizes[1]), 0.2, 0.02);
    EXPECT_EQ(w->viewPlotSizes, (QList<int>{100, 0, 0, 50, 0}));
}

TEST_F(WindowTest, OldFilesAndNewComponentsSwitchRulersAndCrosshairOn)
{
    // The three settings start at values other than the expected ones, so the test passes only if
    // building the window changed them. No project file is written here, which makes the component
    // a new one.
    displaySettings.lineal_on = 0;
    displaySettings.lineal_size = 10;
    displaySettings.fadenkreuz_on = 0;
    // The answer is queued before the window is built: a modal box raised inside the constructor
    // could not be answered by a statement that comes after it.
    KVTScriptAnswer(1);
    auto w = open();  // a new component reads as version 0
    EXPECT_EQ(displaySettings.lineal_on, 1);
    EXPECT_EQ(displaySettings.lineal_size, 50);
    EXPECT_EQ(displaySettings.fadenkreuz_on, 1);
}

TEST_F(WindowTest, ActionsSitInOneMenuAndItsToolbar)
{
    writeProject();
    auto w = open();
    struct Row {
        QAction *action;
        const char *text;
        const char *icon;  // state icon base; null: single picture
        QKeySequence key;
        int data;          // -1: none
    };
    using K = QKeySequence;
    const std::vector<Row> rows = {
        {w->wandAct, "Wandeinstellungen", "icon", K(), 65540},
        {w->deleteAct, "Löschen", "but_trash", K(K::Delete), -1},
        {w->saveAct, "Eingabedaten speichern", "but_save", K(K::Save), -1},
        {w->druckEinstellungenAct, "Druckeinstellungen", "but_druein", K(), -1},
        {w->printAct, "Drucken", "but_dru", K(K::Print), -1},
        {w->printPreviewAct, "Druckvorschau", "but_prev", K(), -1},
        {w->einwirkungenAct, "Einwirkungsverwaltung", "but_ein", K(), -1},
        {w->nachweiseAct, "Nachweisverwaltung", "but_nach", K(), -1},
        {w->dinEinstellungenAct, "Nachweiseinstellungen", "but_din", K(), -1},
        {w->exitAct, "Ende", "filequit", K(K::Quit), -1},
        {w->helpAct, "Hilfe", "help", K(K::HelpContents), -1},
        {w->calcAct, "Berechnung starten", "orvo_cal", K(), -1},
        {w->toolBoxAct, "Verschieben/Verdrehen", "but_hammer", K(), -1},
        {w->areaLoadAct, "Neue Flächenenlast/Eigengewicht", "but_areaload", K(), 65557},
        {w->lineLoadAct, "Neue Linienlast", "but_lineload", K(), 65544},
        {w->partLoadAct, "Neue Teilflächenenlast", "but_partload", K(), 65558},
        {w->singleLoadAct, "Neue Einzellast", "but_force", K(), 65550},
        {w->lochAct, "Neue Öffnung", "loch", K(), 65541},
        {w->pointSupportAct, "Neues Punktlager", "but_pointsupport", K(), 65551},
        {w->lineSupportAct, "Neues Linienlager", "but_linesupport", K(), 65543},
        {w->beamAct, "Neuer Stab", "but_beam", K(), 65553},
        {w->fugeAct, "Neue Fuge", nullptr, K(), 65560},
        {w->copyAct, "Kopieren", "editcopy", K(K::Copy), -1},
        {w->cutAct, "Ausschneiden", "editcut", K(K::Cut), -1},
        {w->pasteAct, "Einfügen", "editpaste", K(K::Paste), -1},
        {w->cutLineAct, "Schnitt anlegen", "cutline", K(), -1},
        {w->druScreenAreaAct, "Ausgewählte Druckgrafik\nfür Flächenplot erzeugen", "but_prnaddk", K(), -1},
        {w->druScreenLineAct, "Ausgewählte Druckgrafik\nfür Schnittlinie(n) erzeugen", "but_prnaddl", K(), -1},
        {w->addViewAct, "Ansicht speichern", "but_disc", K(), -1},
        {w->viewSettingsAct, "Ansicht laden", "but_ansi", K(), -1},
        {w->zoomInAct, "Zoom In", "zoom-in", K(QStringLiteral("+")), -1},
        {w->zoomOutAct, "Zoom Out", "zoom-out", K(QStringLiteral("-")), -1},
        {w->zoomFitAct, "Zoom Einpassen", "zoom-fit", K(K::FullScreen), -1},
        {w->gridEinstellungenAct, "Bildschirmeinstellungen", "but_views", K(K::Preferences), -1},
    };
    // Pins the size of the table, so that a row lost while editing it is noticed; the loop below
    // would simply check one action fewer.
    ASSERT_EQ(rows.size(), 34u);
    // Menu bar and its menus with their toolbars.
    QStringList titles;
    for (QAction *m : w->menuBar()->actions())
        titles << plain(m->text());
    EXPECT_EQ(titles, (QStringList{"Eingabe", "Bildschirm/Objekte", "Berechnung", "Ergebnisse",
                                   "Drucken", "Ansicht", "Datei"}));
    QList<QMenu *> menus;
    QList<QToolBar *> bars;
    for (QAction *m : w->menuBar()->actions()) {
        // "Ansicht" has no toolbar of its own; its entries name five of the other menus. Leaving
        // it out of menus moves "Datei" from place 6 in the menu bar to place 5 in the list, where
        // fileToolBar stands among the toolbars.
        if (plain(m->text()) == QLatin1String("Ansicht")) {
            QStringList entries;
            for (QAction *a : m->menu()->actions())
                entries << plain(a->text());
            EXPECT_EQ(entries, (QStringList{"Eingabe", "Bildschirm/Objekte", "Berechnung", "Ergebnisse", "Drucken"}));
            continue;
        }
        menus << m->menu();
        bars << w->findChild<QToolBar *>(plain(m->text()) == QLatin1String("Bildschirm/Objekte")
                                             ? QStringLiteral("BildschirmToolBar")
                                             : QString());
    }
    // The order must match that of menus, which follows the menu bar without "Ansicht". The check
    // that where equals barAt compares plain indices, so swapping two toolbars here would make
    // correct actions fail.
    const QList<QToolBar *> toolbars = {w->editToolBar, w->findChild<QToolBar *>(QStringLiteral("BildschirmToolBar")),
                                        w->calcToolBar, w->ergToolBar, w->printToolBar, w->fileToolBar};
    for (const Row &r : rows) {
        const QString text = QString::fromUtf8(r.text);
        EXPECT_EQ(plain(r.action->text()), text);
        // A standard key such as K(K::Save) is resolved for the running platform, so the table
        // names no fixed keys for those commands. K() is the empty sequence and demands that the
        // action has no shortcut.
        EXPECT_EQ(r.action->shortcut(), r.key) << r.text;
        if (r.data >= 0)
            EXPECT_EQ(r.action->data().toInt(), r.data) << r.text;
        else
            EXPECT_FALSE(r.action->data().isValid()) << r.text;
        // Three pictures are looked up from the base name: "but_save" gives :/but_save_nr.png for
        // normal, :/but_save_mo.png for active and :/but_save_ia.png for disabled. An action
        // without a base name skips the comparison.
        if (r.icon) {
            const QString b = QString::fromLatin1(r.icon);
            EXPECT_TRUE(samePicture(r.action->icon(), QIcon::Normal, QStringLiteral(":/%1_nr.png").arg(b))) << r.text;
            EXPECT_TRUE(samePicture(r.action->icon(), QIcon::Active, QStringLiteral(":/%1_mo.png").arg(b))) << r.text;
            EXPECT_TRUE(samePicture(r.action->icon(), QIcon::Disabled, QStringLiteral(":/%1_ia.png").arg(b))) << r.text;
        }
        // Counts the menus that hold the action and remembers the last place found. Only with a
        // count of exactly one does that place say which menu it is, so the counts are checked
        // before the places are compared.
        int inMenus = 0, where = -1;
        for (int i = 0; i < menus.size(); ++i)
            if (menus[i]->actions().contains(r.action)) {
                ++inMenus;
                where = i;
            }
        EXPECT_EQ(inMenus, 1) << r.text;
        int inBars = 0, barAt = -1;
        for (int i = 0; i < toolbars.size(); ++i)
            if (toolbars[i]->actions().contains(r.action)) {
                ++inBars;
                barAt = i;
            }
        EXPECT_EQ(inBars, 1) << r.text;
        EXPECT_EQ(where, barAt) << r.text;
    }
    QList<int> modes;
    for (int i = 0; i < w->modeCombo->count(); ++i)
        modes << w->modeCombo->itemData(i, Qt::UserRole).toInt();
    // The entries carry mode values that differ from their places: value 7 stands at index 3,
    // value 4 at index 4. Code and tests that call setCurrentIndex() need the place, those that
    // read the item data get the value.
    EXPECT_EQ(modes, (QList<int>{0, 1, 2, 7, 4}));
    EXPECT_EQ(w->modeCombo->objectName(), QStringLiteral("resultArtCombo"));
}

TEST_F(WindowTest, ComboActivityWithoutResults)
{
    writeProject();
    auto w = open();
    w->setCombosActivity(0);
    EXPECT_FALSE(w->modeCombo->isEnabled());
    EXPECT_FALSE(w->loadCaseCombo->isEnabled());
    EXPECT_FALSE(w->resultQuantityCombo->isEnabled());
    EXPECT_EQ(w->modeCombo->currentText(), QStringLiteral("System"));
}

TEST_F(WindowTest, SetDirtyTruthTable)
{
    writeProject();
    auto w = open();
    const QString fem = fem_base_name + QStringLiteral(".fem");
    struct Case {
        int lf, nw, save;
        int before;
        int after;
        bool fileGone;
        bool modified;
    };
    // Each argument counts only when it is 1; 0, -1 and 2 leave the state alone. Starting at 0x1e,
    // save clears 0x02 (0x1c), lf clears 0x0c (0x12) and nw clears 0x10 (0x0e); all three together
    // leave 0x00. The .fem file goes only in the rows where lf is 1.
    const std::vector<Case> cases = {
        {0, 0, 0, 0x1e, 0x1e, false, false},
        {0, 0, 1, 0x1e, 0x1c, false, true},
        {1, 0, 0, 0x1e, 0x12, true, true},
        {0, 1, 0, 0x1e, 0x0e, false, true},
        {1, 1, 1, 0x1e, 0x00, true, true},
        {-1, -1, 0, 0x1e, 0x1e, false, false},
        {2, 2, 2, 0x1e, 0x1e, false, false},
    };
    for (const Case &c : cases) {
        // The file is written anew for each row, since a row with lf 1 deletes it and the next row
        // would then find it gone for the wrong reason.
        writeFile(fem, "x");
        meba95_data.calc_state = c.before;
        // Starts the flag at the opposite of what is expected, so setDirty has to set it itself in
        // both directions: the row (0,0,0) must clear it, the row (0,0,1) must raise it.
        w->setWindowModified(!c.modified);
        // Moves off "System" first, because the jump back to index 0 that lf 1 causes would
        // otherwise not show.
        w->modeCombo->setCurrentIndex(1);
        w->setDirty(c.lf, c.nw, c.save);
        EXPECT_EQ(meba95_data.calc_state, c.after) << c.lf << c.nw << c.save;
        EXPECT_EQ(!QFile::exists(fem), c.fileGone) << c.lf << c.nw << c.save;
        EXPECT_EQ(w->isWindowModified(), c.modified) << c.lf << c.nw << c.save;
        if (c.lf == 1) {
            EXPECT_EQ(w->modeCombo->currentIndex(), 0);
        }
    }
    // Right after saving: no asterisk, and saving is offered again only after a change.
    meba95_data.write_data();
    // By the table above, these arguments clear no bit of calc_state. The call just brings the
    // window's flag and the save command in line with the state that write_data() left.
    w->setDirty(-1, -1, 0);
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_FALSE(w->saveAct->isEnabled());
    w->setDirty(0, 0, 1);
    EXPECT_TRUE(w->saveAct->isEnabled());
}

TEST_F(WindowTest, UpdateUiDerivesTheCommands)
{
    writeProject();
    auto w = open();
    // Check results present: no calculation, the mode combo enabled.
    meba95_data.calc_state = 0x1e;
    // calc_state is assigned directly in this test, which tells the window nothing; each change
    // needs its own updateUi() before the commands are looked at.
    w->updateUi();
    EXPECT_FALSE(w->calcAct->isEnabled());
    EXPECT_TRUE(w->modeCombo->isEnabled());
    // Without them all four combos go back to their first entry and are disabled.
    w->resultQuantityCombo->setCurrentIndex(1);
    meba95_data.calc_state = 0;
    w->updateUi();
    EXPECT_TRUE(w->calcAct->isEnabled());
    for (QComboBox *c : {w->modeCombo, w->resultTypeCombo, w->loadCaseCombo, w->resultQuantityCombo}) {
        EXPECT_FALSE(c->isEnabled());
        // The index may be 0 or -1: Qt gives -1 for a combo box without entries, and that counts
        // as reset as well.
        EXPECT_LE(c->currentIndex(), 0);
    }
    // "Einfügen" follows the selection in mode System, not the clipboard.
    EXPECT_FALSE(w->pasteAct->isEnabled());
    auto *item = new QGraphicsRectItem(0, 0, 10, 10, w->wallItem);
    // Must come before setSelected(): Qt ignores the selection of an item without this flag. The
    // rectangle is a child of the wall item and is deleted along with it, so the test does not
    // delete it.
    item->setFlag(QGraphicsItem::ItemIsSelectable);
    item->setSelected(true);
    w->updateUi();
    EXPECT_TRUE(w->pasteAct->isEnabled());
    EXPECT_TRUE(w->deleteAct->isEnabled());
    item->setSelected(false);
    w->updateUi();
    EXPECT_FALSE(w->pasteAct->isEnabled());
    // No actions: the four load commands are disabled.
    for (QAction *a : {w->areaLoadAct, w->lineLoadAct, w->singleLoadAct, w->partLoadAct})
        EXPECT_FALSE(a->isEnabled());
    // No line elements, no point supports: "Linien" and "Punkte" disabled.
    auto *model = qobject_cast<QStandardItemModel *>(w->modeCombo->model());
    // Items 3 and 4 are places in the combo, holding the mode values 7 and 4. The line support
    // added below switches on item 3 alone.
    EXPECT_FALSE(model->item(3)->isEnabled());
    EXPECT_FALSE(model->item(4)->isEnabled());
    meba95_data.lineSupports << new KOLP_LINESUPPORT(0, 0, 100, 0, 1, nullptr);
    w->updateUi();
    EXPECT_TRUE(model->item(3)->isEnabled());
    EXPECT_FALSE(model->item(4)->isEnabled());
    // Deformation mode: saving a view always, loading one only when one is stored.
    meba95_data.calc_state = 0x1e;
    // The mode is switched with signals blocked, so no slot connected to the combo runs. What the
    // checks see then comes from updateUi() reading the new index.
    w->modeCombo->blockSignals(true);
    w->modeCombo->setCurrentIndex(2);
    w->modeCombo->blockSignals(false);
    w->updateUi();
    EXPECT_TRUE(w->addViewAct->isEnabled());
    EXPECT_FALSE(w->viewSettingsAct->isEnabled());
    EXPECT_FALSE(w->editMenu->isEnabled());
    EXPECT_TRUE(w->ergMenu->isEnabled());
    meba95_data.viewList << new ANSICHT_DATA(false);
    w->updateUi();
    EXPECT_TRUE(w->viewSettingsAct->isEnabled());
}

TEST_F(WindowTest, SmallStateSlots)
{
    writeProject();
    auto w = open();
    w->set_calc_modus(1);
    EXPECT_EQ(w->modeLabel->text(), QStringLiteral("Plattenmodus "));
    // The value 3 ends in plate mode with the same label as the value 1 set just before, so the
    // label and calc_mode still agree.
    w->set_calc_modus(3);
    EXPECT_EQ(calc_mode, CALC_PLATTE);
    EXPECT_EQ(w->modeLabel->text(), QStringLiteral("Plattenmodus "));

    // Offsets of 0.01 in either direction still get the light green, though the text prints them
    // in full; 1500/-250.5 turns the label pink.
    w->set_statusKosLabel(0.01, -0.01);
    EXPECT_EQ(w->kosLabel->text(), QStringLiteral(" Eingabekoordinatensystem (0.01/-0.01) "));
    EXPECT_TRUE(w->kosLabel->styleSheet().contains(QStringLiteral("lightgreen")));
    w->set_statusKosLabel(1500, -250.5);
    EXPECT_EQ(w->kosLabel->text(), QStringLiteral(" Eingabekoordinatensystem (1500/-250.5) "));
    EXPECT_TRUE(w->kosLabel->styleSheet().contains(QStringLiteral("LightPink")));

    w->show_helpview();
    ASSERT_NE(kvt::helpWindow(), nullptr);
    EXPECT_EQ(kvt::helpTopicShown(), QStringLiteral("haupt"));
    // Signals stay blocked until the end of the test, so the combo rests at index 1 without
    // running its slots. The help topic and the view that "Zoom Einpassen" fits are both chosen
    // from that index.
    w->modeCombo->blockSignals(true);
    w->modeCombo->setCurrentIndex(1);
    w->show_helpview();
    EXPECT_EQ(kvt::helpTopicShown(), QStringLiteral("Menu_berechnung"));
    kvt::helpWindow()->close();

    // "Zoom Einpassen" fits the view of the mode.
    w->slotFitPage();
    EXPECT_EQ(w->areaViewContour.log.count(QStringLiteral("fitInView")), 1);
    w->modeCombo->blockSignals(false);
}

// Needs no window, hence no fixture. The entries 0 to 3 carry the data 0, 10, 20 and 30, and
// setComboItemEnabled() finds an entry by that data, not by its place.
TEST(ComboEntries, EnsureEnabledEntryMovesSilently)
{
    QComboBox box;
    for (int i = 0; i < 4; ++i)
        box.addItem(QString::number(i), i * 10);
    box.setCurrentIndex(2);
    int signals_ = 0;
    // Connected after the index was set to 2, so that this first move is not counted. The later
    // move from 2 to 1 is a real change and must still leave the count at 0.
    QObject::connect(&box, qOverload<int>(&QComboBox::currentIndexChanged), [&signals_] { ++signals_; });
    ensureEnabledComboEntry(&box);
    EXPECT_EQ(box.currentIndex(), 2);
    setComboItemEnabled(&box, 20, false);
    setComboItemEnabled(&box, 0, false);
    ensureEnabledComboEntry(&box);
    // With the data 20 and 0 disabled, the places 1 and 3 remain, and the choice falls on 1.
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(signals_, 0);
    for (int v : {10, 30})
        setComboItemEnabled(&box, v, false);
    ensureEnabledComboEntry(&box);
    EXPECT_EQ(box.currentIndex(), 1);  // nothing enabled: the index stays
}

TEST_F(WindowTest, PrintScreensBindToTheComboEntriesOfTheirView)
{
    writeProject([] {
        // Must run first: it creates the group and its action, to which the second load case is
        // then added.
        setSelfWeightAction();
        New_Lastfall(Get_EinwirkungsGruppe_Einwirkung(Global_EinwirkungsGruppe, 0), 1, 2, 12, "LF2",
                     0, nullptr, nullptr);
    });
    auto w = open();
    // Results of both load cases for the area and the line elements, as a calculation leaves
    // them: each mode fills the load-case combo with them.
    Einwirkung *action = Get_EinwirkungsGruppe_Einwirkung(Global_EinwirkungsGruppe, 0);
    // The records are looked up in the group the window read. writeProject() freed the group that
    // was built for the file, so pointers kept from the fill function would dangle.
    void *records[2] = {Get_Einwirkung_Lastfall(action, 0), Get_Einwirkung_Lastfall(action, 1)};
    ASSERT_NE(records[1], nullptr);
    std::vector<APP_Result_Buffer *> buffers;
    // The vector only remembers the buffers, whose rows are changed further down. They are
    // released by Free_APP_Result_Buffers() when the fixture resets the project.
    for (int owner : {1, 3}) {
        APP_Result_Buffer *b = Create_APP_Result_Buffer(owner, 2, 1, 0, 0, 12, 2);
        b->rows = {records[0], records[1]};
        buffers.push_back(b);
    }
    meba95_data.calc_state |= 0x1c;
    rebuildResultItems();
    fillLastfallCombo(w->resultTypeCombo, -1);
    struct Case {
        int kind;
        int expectedMode;  // -1: the mode the previous screen left
    };
    const std::vector<Case> cases = {{0, 1}, {1, 2}, {3, 7}, {4, 7}, {5, 1}, {2, 1}};
    std::vector<int> seenModes;
    // Records the mode value of each change, not the index. Qt sends the signal only when the
    // index really changes, so two screens of the same mode in a row leave one entry.
    QObject::connect(w->modeCombo, qOverload<int>(&QComboBox::currentIndexChanged),
                     [&] { seenModes.push_back(w->modeCombo->currentData().toInt()); });
    for (const Case &c : cases) {
        auto *s = new DRUCKSCREEN_DATA(false);
        s->kind = c.kind;
        s->view->viewOpt1 = 0;
        // A position in the load-case combo: "LF1" stands at 0 and "LF2" at 1, so each screen has
        // to end up with records[1].
        s->view->viewOpt2 = 1;
        meba95_data.printScreens << s;
    }
    w->set_DruScreens_ptr_resultSubTyp();
    for (DRUCKSCREEN_DATA *s : meba95_data.printScreens) {
        EXPECT_EQ(s->resultObject, records[1]);
        EXPECT_EQ(s->subType, int(LastfallType));
    }
    // Modes set in order: 1, 2, 7, (7 again: no change), 1, kind 2 keeps 1; then restored to 0.
    EXPECT_EQ(seenModes, (std::vector<int>{1, 2, 7, 1, 0}));
    EXPECT_EQ(w->modeCombo->currentIndex(), 0);

    // Screens of an older file, bound by their positions, name their load case by its id from
    // then on: when the first load case's results go, each keeps "LF2" (by position it would
    // take the entry now at place 1, which is none), the kind without results stays unbound.
    const int lf2 = static_cast<Lastfall *>(records[1])->head.ID;
    for (DRUCKSCREEN_DATA *s : meba95_data.printScreens) {
        EXPECT_EQ(s->boundById, s->kind == 2 ? 0 : 1) << s->kind;
        if (s->kind != 2) {
            EXPECT_EQ(s->sourceEntryId, lf2) << s->kind;
        }
    }
    for (APP_Result_Buffer *b : buffers)
        b->rows = {records[1]};
    // After the rows have changed, the result items are rebuilt first and the combo is filled
    // next; the screens are bound last, against the entries as they now stand. The first binding
    // above keeps the same order.
    rebuildResultItems();
    fillLastfallCombo(w->resultTypeCombo, -1);
    w->set_DruScreens_ptr_resultSubTyp();
    for (DRUCKSCREEN_DATA *s : meba95_data.printScreens) {
        if (s->kind == 2)
            continue;
        EXPECT_EQ(s->resultObject, records[1]) << s->kind;
        // (the screens here name no quantity: only their source is asked for)
        EXPECT_NE(s->sourceState, int(ScreenSourceGone)) << s->kind;
        // "LF2" has moved up from place 1 to place 0. The screen found it by its id, and its
        // stored position has followed.
        EXPECT_EQ(s->view->viewOpt2, 0) << s->kind;
    }
}

TEST_F(WindowTest, LibrariesGetTheProgramsOptionsInOrder)
{
    // The call log outlives a single window, so calls noted by earlier tests are dropped before
    // this one is built. The list is compared as a whole: order, number and arguments all count.
    checkLibraryCalls().clear();
    writeProject();
    auto w = open();
    EXPECT_EQ(checkLibraryCalls(),
              (QStringList{"Set_Einwirkung_Edit_Flags(4136)", "Set_Einwirkung_Edit_Selection(1,0)",
                           "Set_Einwirkung_Edit_Tables({0,999,1},3,{1,999,2},3)",
                           "Set_Einwirkung_Switches({1,0,0,0,0},0,5)",
                           "Set_Nachweis_Edit_Options(4105,41,nachweis.def,8096)",
                           "Set_Einwirkung_Type_Flags(0,1)",
                           "Set_Einwirkung_Mode(1)"}));
    // The check editor itself received the definition file.
    EXPECT_STREQ(Get_Nachweis_Def_File(), "nachweis.def");
    // The check flag word and the generation limits (5000, 5000, 2000, 2000) are the check
    // editor's own settings: maximum 5000, second 2000, direct 2000, store 5000.
    EXPECT_EQ(Get_Nachweis_Flags(), 25);
    int store = 0, maximum = 0, second = 0, direct = 0;
    Get_Lkom_Generation_Limits(&store, &maximum, &second, &direct);
    EXPECT_EQ((std::vector<int>{store, maximum, second, direct}),
              (std::vector<int>{5000, 5000, 2000, 2000}));
}

TEST_F(WindowTest, ZoomAndToolboxCommands)
{
    writeProject();
    auto w = open();
    w->show();
    // Zooming multiplies the current factor, so the expectation is built from the value before:
    // 1.0 would become 1.1. One trigger reaches the editor view and the contour view alike.
    const double before = w->view->zoom;
    w->zoomInAct->trigger();
    EXPECT_NEAR(w->view->zoom, before * 1.1, 1e-9);
    EXPECT_EQ(w->areaViewContour.log.count(QStringLiteral("zoomIn")), 1);
    w->zoomOutAct->trigger();
    EXPECT_EQ(w->areaViewContour.log.count(QStringLiteral("zoomOut")), 1);

    // The toolbox runs modally and leaves the alignment guide at the defaults.
    w->view->alignData.align = true;
    bool opened = false;
    // The action runs inside trigger(), while the modal box is open, so it has to be queued first.
    // Capturing opened by reference holds because the variable outlives that call.
    kvt::scriptAction([&opened](QWidget *box) {
        opened = box->windowTitle() == QStringLiteral("Toolbox");
        return 0;
    });
    // Qt ignores trigger() on a disabled action; enabling it here makes the test independent of
    // what the window's state allows.
    w->toolBoxAct->setEnabled(true);
    w->toolBoxAct->trigger();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(w->view->alignData.align);
}

// Origin mode 1 puts the input origin at the wall's smallest x and y. A wall made larger in the
// wall settings moves it from (-2500/-1400) to (-3000/-1600); the origin cross of the view and the
// status line follow at once, as the element dialogs (which read the data's origin) do.
TEST_F(WindowTest, WallSettingsMoveTheShownInputOrigin)
{
    writeProject([] {
        meba95_data.inputOriginMode = 1;
        meba95_data.inputOriginX = -2500;
        meba95_data.inputOriginY = -1400;
    });
    auto w = open();
    w->resize(1000, 700);
    w->show();
    // The cross shows its origin's coordinates.
    displaySettings.show_xy[DK_KOS] = 1;
    displaySettings.font_size[DK_KOS] = std::max(displaySettings.font_size[DK_KOS], 40);
    ASSERT_EQ(w->kosLabel->text(), QStringLiteral(" Eingabekoordinatensystem (-2500/-1400) "));
    ASSERT_EQ(w->view->gridForeground.kos_x0, -2500.0);
    kvt::scriptAction([](QWidget *box) {
        auto *width = box->findChild<QSpinBox *>(QStringLiteral("sb_breite"));
        auto *height = box->findChild<QSpinBox *>(QStringLiteral("sb_hoehe"));
        auto *dialog = qobject_cast<QDialog *>(box);
        // If a field is not found, the dialog is rejected and the check for the result 1 below
        // fails, instead of a null pointer being used.
        if (!width || !height || !dialog)
            return int(QDialog::Rejected);
        // The wall lies centred on zero, so its smallest x becomes -6000 / 2 = -3000 and its
        // smallest y -3200 / 2 = -1600.
        width->setValue(6000);
        height->setValue(3200);
        dialog->accept();
        return dialog->result();
    });
    EXPECT_EQ(w->KolpEinstellungen(false), 1);
    KVTScriptClear();
    // The origin is held in several places: the project data, the status line, the grid of the
    // view and the global display settings. All of them must move together, or the cross and the
    // dialogs would show different coordinates.
    EXPECT_EQ(meba95_data.inputOriginX, -3000.0);
    EXPECT_EQ(meba95_data.inputOriginY, -1600.0);
    EXPECT_EQ(w->kosLabel->text(), QStringLiteral(" Eingabekoordinatensystem (-3000/-1600) "));
    EXPECT_EQ(w->view->gridForeground.kos_x0, -3000.0);
    EXPECT_EQ(w->view->gridForeground.kos_y0, -1600.0);
    EXPECT_EQ(displaySettings.kos_x0, -3000.0);
    EXPECT_EQ(displaySettings.kos_y0, -1600.0);
    EXPECT_TRUE(w->isWindowModified());
    w->view->fitview();
    // Lets pending layout and paint events run, so the picture shows the view after fitting.
    QCoreApplication::processEvents();
    keepPicture(w->grab(), QStringLiteral("wall-origin-moved.png"));
}

TEST_F(WindowTest, ActionsEnableTheLoadCommandsAndFillTheActionsTree)
{
    writeProject([] {
        setSelfWeightAction();
    });
    auto w = open();
    ASSERT_NE(Global_EinwirkungsGruppe, nullptr);
    EXPECT_EQ(w->gesamteBelastungItem->rowCount(), 1);
    EXPECT_EQ(w->gesamteBelastungItem->child(0)->data(TypeRole).toInt(), EinwirkungsType);
    for (QAction *a : {w->areaLoadAct, w->lineLoadAct, w->singleLoadAct})
        EXPECT_TRUE(a->isEnabled());
    EXPECT_FALSE(w->partLoadAct->isEnabled());  // no partial loads for a wall in its plane
    w->set_calc_modus(1);
    w->updateUi();
    EXPECT_TRUE(w->partLoadAct->isEnabled());
    // Accepting the wall settings in mode Scheibe takes the command away again.
    w->set_calc_modus(0);
    KVTScriptAnswer(1);
    EXPECT_EQ(w->KolpEinstellungen(false), 1);
    EXPECT_FALSE(w->partLoadAct->isEnabled());
    EXPECT_FALSE(w->isWindowModified()) << "the dialog changed no value";
    Free_EinwirkungsGruppe(Global_EinwirkungsGruppe);
    // The pointer must be cleared after freeing, since the fixture's TearDown frees the same
    // global again and would otherwise free the group twice.
    Global_EinwirkungsGruppe = nullptr;
}
