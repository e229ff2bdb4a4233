// The main window's gestures on the component, each watched through the data file: a gesture
// that changes what the data file holds marks the component ("*" in the title, "S" enabled, both
// exits ask), and its change reaches the file with the next save; a gesture that changes
// nothing leaves the mark, the results and the file as they were.
#include "app/tests/resultfixture.h"
#include "app/tests/exitcode.h"

#include "model/kolpclipboard.h"
#include "editor/graphicsscene.h"
#include "editor/graphicsview.h"
#include "editor/lineelementitem.h"
#include "editor/lochrectitem.h"
#include "editor/toolboxdata.h"
#include "model/kolpgeometry.h"
#include "model/kolploads.h"
#include "model/kolppoints.h"
#include "model/kolpviews.h"
#include "platform/orvowin/script.h"
#include "testdata/support/keptpictures.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QFile>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QTreeView>
#include <QMessageBox>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>

#include <cstdio>
#include <functional>

class GestureTest : public ResultAreaTest {
protected:
    // The project (a line support, cutLines cut lines) with results of its load case and a
    // check, saved: nothing unsaved, "S" grey.
    void openSavedWithResults(int cutLines = 0)
    {
        openProject([cutLines] {
            meba95_data.lineSupports << new KOLP_LINESUPPORT(-1000, 1400, 1000, 1400, 1, nullptr);
            for (int i = 0; i < cutLines; ++i) {
                meba95_data.cutLines << new KOLP_CUTLINE(i + 1);
                std::snprintf(meba95_data.cutLines.last()->name, sizeof meba95_data.cutLines.last()->name,
                              "Nord%d", i + 1);
            }
        });
        saveWithResults();
    }

    // The project with one cut line and a print screen of it (kind 5) with its two pictures,
    // results and a check, saved.
    void openSavedWithCutLineScreen()
    {
        openSavedWithResults(1);
        selectMode(1);
        auto *screen = new DRUCKSCREEN_DATA(QString(), QString(), QString(), QString(), QString(),
                                            QString(), 0, 0);
        screen->kind = 5;
        screen->linePlot->elementId = meba95_data.cutLines[0]->id;
        meba95_data.printScreens << screen;
        ASSERT_TRUE(w->fileSave());
        saved = fileBytes(data_file_name);
        screenPng = QString::fromLocal8Bit(druPictureNamePng(0, nullptr, screen->id, -1));
        screenBmp = QString::fromLocal8Bit(druPictureNameBmp(0, nullptr, screen->id, -1));
        writeFile(screenPng, "png");
        writeFile(screenBmp, "bmp");
    }

    // Results of the load case and a check, then a save: nothing unsaved, "S" grey.
    void saveWithResults()
    {
        addBuffer(1, 2, loadCase, 1, 18);
        addBuffer(3, 2, loadCase, 2, 12);
        finishCalculation();
        ASSERT_TRUE(w->fileSave());
        ASSERT_FALSE(w->isWindowModified());
        ASSERT_FALSE(w->saveAct->isEnabled());
        saved = fileBytes(data_file_name);
    }

    // The window closed and the project emptied, as at the end of a run.
    void closeWindow()
    {
        w.reset();
        checks = nullptr;  // freed with the project
        resetWindowProject();
    }
    // The window closed and the component read again from its data file, as a new start does.
    void reopen()
    {
        closeWindow();
        w = open();
        checks = Global_NachweisGruppe;
    }

    // The first scene item of the type code.
    QGraphicsItem *itemOfType(int type) const
    {
        for (QGraphicsItem *g : w->scene->items())
            if (g->type() == type)
                return g;
        return nullptr;
    }

    // Copies the first item of the type and pastes it; the text of the one box the paste shows
    // (OK), empty without one.
    QString pasteCopyOf(int type)
    {
        QGraphicsItem *g = itemOfType(type);
        EXPECT_NE(g, nullptr) << type;
        if (!g)
            return QString();
        g->setSelected(true);
        w->copyAct->trigger();
        QString text;
        kvt::scriptAction([&](QWidget *box) {
            if (auto *m = qobject_cast<QMessageBox *>(box))
                text = m->text();
            return int(QMessageBox::Ok);
        });
        w->pasteAct->trigger();
        EXPECT_EQ(KVTScriptPending(), 0);
        KVTScriptClear();
        return text;
    }

    // Shift or Control with an arrow key, as the view hands it to the focus item.
    static void arrowKey(QGraphicsItem *item, int key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent e(QEvent::KeyPress, key, modifiers);
        e.ignore();
        item->scene()->sendEvent(item, &e);
        EXPECT_TRUE(e.isAccepted());
    }

    // The rectangular wall 4000 x 2800 mm (-2000 ... 2000 x -1400 ... 1400) with margins of
    // 20 mm.
    static void rectangularWall()
    {
        meba95_data.wall.width = 4000.0;
        meba95_data.wall.height = 2800.0;
        meba95_data.wall.femRand = 20.0;
    }

    // The window laid out at 1100 x 700 with the drawing at 1/8 (one pixel 8 mm), centred on the
    // scene point centre, so that whole pixels give whole millimetres.
    void showDrawing(const QPointF &centre)
    {
        w->resize(1100, 700);
        w->grab();  // lays the window out
        w->view->setTransform(QTransform::fromScale(0.125, 0.125));
        w->view->centerOn(centre);
    }

    // A drag with the left mouse button in the drawing from the scene point from to the scene
    // point to, in four steps, through the view's viewport as the mouse gives it.
    void drag(const QPointF &from, const QPointF &to)
    {
        QWidget *port = w->view->viewport();
        const QPoint a = w->view->mapFromScene(from), b = w->view->mapFromScene(to);
        const auto send = [port](QEvent::Type type, const QPoint &at, Qt::MouseButton button,
                                 Qt::MouseButtons buttons) {
            QMouseEvent e(type, at, port->mapToGlobal(at), button, buttons, Qt::NoModifier);
            QApplication::sendEvent(port, &e);
        };
        send(QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
        for (int k = 1; k <= 4; ++k)
            send(QEvent::MouseMove, a + (b - a) * k / 4, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
    }

    // The component is marked changed: "*", "S" enabled, the close box and "Ende" both ask
    // (answered so that the window stays).
    void expectMarkedAndExitsAsk(const char *what, const char *picture)
    {
        w->resize(1100, 700);
        EXPECT_TRUE(keepPicture(w->grab(), QLatin1String(picture)));
        EXPECT_TRUE(w->isWindowModified()) << what;
        EXPECT_TRUE(w->saveAct->isEnabled()) << what;
        KVTScriptClear();
        KVTScriptAnswer(QMessageBox::No);
        EXPECT_FALSE(w->close()) << what;
        EXPECT_EQ(KVTScriptPending(), 0) << what << ": the close box asks";
        KVTScriptClear();
        KVTScriptAnswer(0);  // the exit dialog: going on
        w->ExitClicked();
        EXPECT_EQ(KVTScriptPending(), 0) << what << ": \"Ende\" asks";
        KVTScriptClear();
    }

    QByteArray saved;
    QString screenPng, screenBmp;
};

// "Ansicht speichern" adds a view to the data file: the component is marked, the file keeps the
// view after the save, and the results stay valid (a view changes no input of the analysis).
TEST_F(GestureTest, StoringAViewMarksTheComponent)
{
    openSavedWithResults();
    selectMode(1);
    kvt::scriptAction([](QWidget *box) {
        auto *d = qobject_cast<QInputDialog *>(box);
        if (!d)
            return 0;
        d->setTextValue(QStringLiteral("AnsichtOben"));
        return 1;
    });
    w->addViewSetting();
    ASSERT_EQ(meba95_data.viewList.size(), 1);
    EXPECT_EQ(fileBytes(data_file_name), saved);  // nothing written yet
    expectMarkedAndExitsAsk("Ansicht speichern", "gesture_view_stored.png");
    EXPECT_EQ(meba95_data.calc_state & 0x1c, 0x1c);

    ASSERT_TRUE(w->fileSave());
    const QByteArray after = fileBytes(data_file_name);
    EXPECT_FALSE(saved.contains("AnsichtOben"));
    EXPECT_TRUE(after.contains("AnsichtOben"));
    EXPECT_FALSE(w->isWindowModified());
}

// Deleting a cut line takes it and its print screens out of the data file: the component is
// marked and the save writes the file without them. Their pictures stay beside the saved file,
// which still names the screens, until the save; then they go.
TEST_F(GestureTest, DeletingACutLineMarksTheComponent)
{
    openSavedWithCutLineScreen();
    const QByteArray name = meba95_data.cutLines[0]->name;
    ASSERT_FALSE(name.isEmpty());
    ASSERT_TRUE(saved.contains(name));

    // "Nein" changes nothing. The question's buttons speak German.
    QStringList buttons;
    kvt::scriptAction([&buttons](QWidget *box) {
        for (QAbstractButton *b : box->findChild<QDialogButtonBox *>()->buttons())
            buttons << b->text();
        EXPECT_TRUE(keepPicture(box->grab(), QStringLiteral("gesture_cutline_question.png")));
        return int(QMessageBox::No);
    });
    w->cutLineTable->setCurrentCell(0, 1);
    w->clickCutLine(w->cutLineTable->item(0, 1));
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
    EXPECT_EQ(meba95_data.cutLines.size(), 1);
    EXPECT_FALSE(w->isWindowModified());

    KVTScriptAnswer(QMessageBox::Yes);
    w->cutLineTable->setCurrentCell(0, 1);
    w->clickCutLine(w->cutLineTable->item(0, 1));
    EXPECT_EQ(KVTScriptPending(), 0);
    ASSERT_TRUE(meba95_data.cutLines.isEmpty());
    EXPECT_TRUE(meba95_data.printScreens.isEmpty());
    EXPECT_EQ(fileBytes(data_file_name), saved);
    EXPECT_TRUE(QFile::exists(screenPng));
    EXPECT_TRUE(QFile::exists(screenBmp));
    expectMarkedAndExitsAsk("Schnitt löschen", "gesture_cutline_deleted.png");
    EXPECT_EQ(meba95_data.calc_state & 0x1c, 0x1c);

    ASSERT_TRUE(w->fileSave());
    EXPECT_FALSE(fileBytes(data_file_name).contains(name));
    EXPECT_FALSE(QFile::exists(screenPng));
    EXPECT_FALSE(QFile::exists(screenBmp));
}

// A cut line deleted, then "Ende ohne zu speichern": the folder stays as the saved data file
// needs it: the file as saved (naming the cut line and its print screen), both pictures of the
// screen and the check results beside it.
TEST_F(GestureTest, EndingWithoutSavingAfterDeletingACutLineKeepsItsPictures)
{
    openSavedWithCutLineScreen();
    ASSERT_TRUE(saved.contains(meba95_data.cutLines[0]->name));
    ASSERT_TRUE(QFile::exists(appbuf_file_name));
    const QByteArray results = fileBytes(appbuf_file_name);
    KVTScriptAnswer(QMessageBox::Yes);
    w->cutLineTable->setCurrentCell(0, 1);
    w->clickCutLine(w->cutLineTable->item(0, 1));
    ASSERT_TRUE(meba95_data.cutLines.isEmpty());
    KVTScriptClear();
    KVTScriptAnswer(2);  // "Ende ohne zu speichern"
    EXPECT_EQ(exitCodeOf([this] { w->ExitClicked(); }), 0);
    EXPECT_EQ(KVTScriptPending(), 0);
    KVTScriptClear();
    EXPECT_EQ(fileBytes(data_file_name), saved);
    EXPECT_EQ(fileBytes(screenPng), QByteArray("png"));
    EXPECT_EQ(fileBytes(screenBmp), QByteArray("bmp"));
    EXPECT_EQ(fileBytes(appbuf_file_name), results);
}

// Ctrl+C ("Kopieren") puts the selected elements on the clipboard and changes nothing of the
// component: no mark, the results, their files and the print screens stay, the data file is the
// one saved.
TEST_F(GestureTest, CopyingChangesNothing)
{
    openSavedWithResults();
    auto *screen = new DRUCKSCREEN_DATA(QString(), QString(), QString(), QString(), QString(),
                                        QString(), 0, 0);
    meba95_data.printScreens << screen;
    ASSERT_TRUE(w->fileSave());
    saved = fileBytes(data_file_name);
    const QString fem = fem_base_name + QStringLiteral(".fem");
    writeFile(appbuf_file_name, "check results");
    writeFile(fem, "analysis results");
    const QString picture = QString::fromLocal8Bit(druPictureNamePng(0, nullptr, screen->id, -1));
    writeFile(picture, "png");
    const int state = meba95_data.calc_state;

    QGuiApplication::clipboard()->clear();
    sceneItemOf(w->lineSupportGroup->child(0))->setSelected(true);
    ASSERT_TRUE(w->copyAct->isEnabled());
    EXPECT_EQ(w->copyAct->shortcut(), QKeySequence(QKeySequence::Copy));
    w->copyAct->trigger();
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->data(QString::fromLatin1(elementMimeType)).isEmpty());

    EXPECT_FALSE(w->isWindowModified());
    EXPECT_FALSE(w->saveAct->isEnabled());
    EXPECT_EQ(meba95_data.calc_state, state);
    EXPECT_EQ(meba95_data.calc_state, meba95_data.loadedCalcState);  // "Ende" asks nothing
    EXPECT_EQ(meba95_data.printScreens.size(), 1);
    EXPECT_EQ(fileBytes(appbuf_file_name), QByteArray("check results"));
    EXPECT_TRUE(QFile::exists(picture));
    EXPECT_EQ(fileBytes(data_file_name), saved);
    w->resize(1100, 700);
    EXPECT_TRUE(keepPicture(w->grab(), QStringLiteral("gesture_copied.png")));

    // Cut answered "Nein" keeps the element and changes nothing either.
    KVTScriptAnswer(QMessageBox::No);
    w->cutAct->trigger();
    EXPECT_EQ(KVTScriptPending(), 0);
    EXPECT_EQ(meba95_data.lineSupports.size(), 1);
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_EQ(meba95_data.calc_state, state);
}

// "Einfügen": each paste puts the copies apart from their originals (x and y of the input grow
// by the paste offset: 50 mm after a copy, 100 mm at the second paste) and selects exactly them;
// the window is marked, and the saved data file holds originals and copies at their places.
TEST_F(GestureTest, PastedElementsStandApartAndAreSelected)
{
    openProject([] {
        meba95_data.wall.width = 4000.0;
        meba95_data.wall.height = 2800.0;
        meba95_data.pointSupports << new KOLP_POINTSUPPORT(0.0, 500.0, 1);
        meba95_data.lineSupports << new KOLP_LINESUPPORT(-1000, -1000, 1000, -1000, 1, nullptr);
        auto *load = new KOLP_SINGLELOAD(300.0, 300.0, 1);
        load->loadCase = 11;
        meba95_data.singleLoads << load;
    });
    ASSERT_TRUE(w->fileSave());
    saved = fileBytes(data_file_name);
    QList<QGraphicsItem *> originals = {sceneItemOf(w->pointSupportGroup->child(0)),
                                        sceneItemOf(w->lineSupportGroup->child(0))};
    for (QGraphicsItem *g : w->scene->items())
        if (g->type() == SingleLoadItemType)
            originals << g;
    ASSERT_EQ(originals.size(), 3);
    for (QGraphicsItem *g : originals)
        g->setSelected(true);
    w->copyAct->trigger();
    EXPECT_FALSE(w->isWindowModified());

    for (int paste = 1; paste <= 2; ++paste) {
        ASSERT_TRUE(w->pasteAct->isEnabled()) << paste;
        w->pasteAct->trigger();
        const double d = 50.0 * paste;
        ASSERT_EQ(meba95_data.pointSupports.size(), 1 + paste);
        ASSERT_EQ(meba95_data.lineSupports.size(), 1 + paste);
        ASSERT_EQ(meba95_data.singleLoads.size(), 1 + paste);
        const KOLP_POINTSUPPORT *p = meba95_data.pointSupports.last();
        EXPECT_EQ(QPointF(p->x, p->y), QPointF(0.0 + d, 500.0 + d)) << paste;
        const KOLP_LINESUPPORT *l = meba95_data.lineSupports.last();
        EXPECT_EQ(QLineF(l->x1, l->y1, l->x2, l->y2), QLineF(-1000 + d, -1000 + d, 1000 + d, -1000 + d))
            << paste;
        const KOLP_SINGLELOAD *s = meba95_data.singleLoads.last();
        EXPECT_EQ(QPointF(s->x, s->y), QPointF(300.0 + d, 300.0 + d)) << paste;
        // Each copy has a name of its own, the next number of its kind, in its tree row too.
        const QByteArray number = QByteArray::number(1 + paste);
        EXPECT_EQ(QByteArray(p->name), "Lagerpunkt " + number);
        EXPECT_EQ(QByteArray(l->name), "Lagerlinie " + number);
        EXPECT_EQ(QByteArray(s->name), "Einzellast " + number);
        EXPECT_EQ(w->pointSupportGroup->child(paste)->text(), QStringLiteral("Lagerpunkt ") + number);
        EXPECT_EQ(dynamic_cast<ElementItemBase *>(sceneItemOf(w->pointSupportGroup->child(paste)))->name,
                  QStringLiteral("Lagerpunkt ") + number);
        // The originals stay where they were.
        EXPECT_EQ(meba95_data.pointSupports[0]->x, 0.0);
        EXPECT_EQ(meba95_data.singleLoads[0]->y, 300.0);
        // Exactly the new elements are selected, their rows too; "Einfügen" stays enabled.
        const QList<QGraphicsItem *> selected = w->scene->selectedItems();
        EXPECT_EQ(selected.size(), 3) << paste;
        for (QGraphicsItem *g : selected)
            EXPECT_FALSE(originals.contains(g)) << paste;
        EXPECT_TRUE(selected.contains(sceneItemOf(w->pointSupportGroup->child(paste))));
        EXPECT_TRUE(w->treeSystem->selectionModel()->isSelected(w->pointSupportGroup->child(paste)->index()));
        EXPECT_TRUE(w->pasteAct->isEnabled());
        EXPECT_TRUE(w->isWindowModified());
        EXPECT_TRUE(w->saveAct->isEnabled());
    }
    w->resize(1100, 700);
    w->view->fitview();
    EXPECT_TRUE(keepPicture(w->grab(), QStringLiteral("gesture_pasted.png")));
    EXPECT_EQ(fileBytes(data_file_name), saved);

    // Saved and read again: originals and copies at their places.
    ASSERT_TRUE(w->fileSave());
    EXPECT_NE(fileBytes(data_file_name), saved);
    w.reset();
    resetWindowProject();
    w = open();
    ASSERT_EQ(meba95_data.pointSupports.size(), 3);
    ASSERT_EQ(meba95_data.singleLoads.size(), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(meba95_data.pointSupports[k]->x, 50.0 * k) << k;
        EXPECT_EQ(meba95_data.pointSupports[k]->y, 500.0 + 50.0 * k) << k;
        EXPECT_EQ(meba95_data.singleLoads[k]->x, 300.0 + 50.0 * k) << k;
        EXPECT_EQ(QByteArray(meba95_data.singleLoads[k]->name), "Einzellast " + QByteArray::number(k + 1));
    }
}

// A group row without scene items ("Fugen") selects nothing in the drawing: "Kopieren",
// "Ausschneiden", "Verschieben/Verdrehen" and "Löschen" stay grey, as they are after a
// deselection that leaves elements selected enabled. In "Verformung" without a stored view
// "Ansicht speichern" is enabled and "Ansicht laden" grey.
TEST_F(GestureTest, CommandsFollowWhatIsSelectedInTheDrawing)
{
    openProject([] {
        meba95_data.wall.width = 4000.0;
        meba95_data.wall.height = 2800.0;
        meba95_data.pointSupports << new KOLP_POINTSUPPORT(0.0, 500.0, 1);
        meba95_data.joints << new KOLP_FUGE(500.0, -1400.0, 500.0, 1400.0, 1, nullptr);
    });
    ASSERT_TRUE(w->fileSave());
    saved = fileBytes(data_file_name);
    QItemSelectionModel *rows = w->treeSystem->selectionModel();
    const QList<QAction *> commands = {w->copyAct, w->cutAct, w->toolBoxAct, w->deleteAct};
    const auto enabled = [&commands] {
        QList<bool> on;
        for (QAction *a : commands)
            on << a->isEnabled();
        return on;
    };
    const QList<bool> all = {true, true, true, true}, none = {false, false, false, false};

    rows->select(w->fugeGroup->index(), QItemSelectionModel::ClearAndSelect);
    EXPECT_TRUE(w->scene->selectedItems().isEmpty());
    EXPECT_EQ(enabled(), none);
    w->resize(1100, 700);
    EXPECT_TRUE(keepPicture(w->grab(), QStringLiteral("gesture_joint_group_row.png")));

    // The point support's row selects its support: the commands act on it.
    rows->select(w->pointSupportGroup->child(0)->index(), QItemSelectionModel::Select);
    EXPECT_EQ(w->scene->selectedItems().size(), 1);
    EXPECT_EQ(enabled(), all);
    // Deselecting the group row leaves the support selected, and the commands with it.
    rows->select(w->fugeGroup->index(), QItemSelectionModel::Deselect);
    EXPECT_EQ(w->scene->selectedItems().size(), 1);
    EXPECT_EQ(enabled(), all);
    rows->select(w->pointSupportGroup->child(0)->index(), QItemSelectionModel::Deselect);
    EXPECT_TRUE(w->scene->selectedItems().isEmpty());
    EXPECT_EQ(enabled(), none);
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_EQ(fileBytes(data_file_name), saved);

    // "Verformung" with results and no stored view: a view can be stored, none loaded.
    meba95_data.calc_state |= 0x1c;
    w->setCombosActivity(1);
    selectMode(2);
    w->updateUi();
    EXPECT_TRUE(w->addViewAct->isEnabled());
    EXPECT_FALSE(w->viewSettingsAct->isEnabled());
    meba95_data.viewList << new ANSICHT_DATA(false);
    w->updateUi();
    EXPECT_TRUE(w->addViewAct->isEnabled());
    EXPECT_TRUE(w->viewSettingsAct->isEnabled());
}

// The visibility boxes of the point groups "Detailpunkte Fläche", "Detailpunkte Stab" and
// "NW Verformung" hide and show their points as the boxes of the element groups do; a box is a
// view setting and changes nothing of the data file.
TEST_F(GestureTest, PointGroupBoxesHideAndShowTheirPoints)
{
    openProject([] {
        meba95_data.wall.width = 4000.0;
        meba95_data.wall.height = 2800.0;
        meba95_data.detailPoints << new DetailPunkt(nullptr, QStringLiteral("D1"), 0, 1, 100.0, 100.0, 0.0);
        auto *beam = new KOLP_BEAM(-1000.0, 0.0, 1000.0, 0.0, 1, -99, nullptr);
        beam->detailPoints << new DetailPunkt(nullptr, QStringLiteral("B1"), 1, 1, 0.0, 0.0, 1000.0);
        meba95_data.beams << beam;
        KOLP_WAND_NW_VERF_SCHEIBE_POINT p;
        p.x = -500.0;
        p.y = 300.0;
        meba95_data.wall.scheibePoints.append(p);
    });
    ASSERT_TRUE(w->fileSave());
    saved = fileBytes(data_file_name);
    for (QStandardItem *group : {w->detailAreaGroup, w->detailBeamGroup, w->verfPointGroup}) {
        ASSERT_EQ(group->rowCount(), 1) << group->text().toStdString();
        QGraphicsItem *point = sceneItemOf(group->child(0));
        ASSERT_NE(point, nullptr);
        ASSERT_TRUE(group->isCheckable());
        EXPECT_TRUE(point->isVisible());
        group->setCheckState(Qt::Unchecked);
        emit w->treeSystem->clicked(group->index());
        EXPECT_FALSE(point->isVisible()) << group->text().toStdString();
        if (group == w->verfPointGroup) {
            w->resize(1100, 700);
            w->view->fitview();
            EXPECT_TRUE(keepPicture(w->grab(), QStringLiteral("gesture_points_hidden.png")));
        }
        group->setCheckState(Qt::Checked);
        emit w->treeSystem->clicked(group->index());
        EXPECT_TRUE(point->isVisible()) << group->text().toStdString();
    }
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_EQ(fileBytes(data_file_name), saved);
}

// Shift or Control with an arrow key on an opening: Control moves it by 1 mm, Shift alone
// changes the width or height of a rectangle by 1 mm. The record follows what is drawn: the
// component is marked, the results are outdated, and the saved and reread data file holds the
// opening as it was drawn.
TEST_F(GestureTest, ArrowKeysOnAnOpeningReachItsRecordAndTheFile)
{
    const struct {
        const char *what;
        int shape;
        Qt::KeyboardModifiers modifiers;
        int key;
        double x, y, b, h;  // the record after the gesture (opening at -1500/-1000, 1000 x 2100)
    } cases[] = {
        {"Strg+Rechts", 0, Qt::ControlModifier, Qt::Key_Right, -1499, -1000, 1000, 2100},
        {"Strg+Unten", 0, Qt::ControlModifier, Qt::Key_Down, -1500, -999, 1000, 2100},
        {"Strg+Umschalt+Links", 0, Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Left, -1501,
         -1000, 1000, 2100},
        {"Umschalt+Rechts", 0, Qt::ShiftModifier, Qt::Key_Right, -1500, -1000, 1001, 2100},
        {"Umschalt+Oben", 0, Qt::ShiftModifier, Qt::Key_Up, -1500, -1000, 1000, 2099},
        // A circle (diameter 1000, centre at the anchor) moves as a whole.
        {"Kreis Strg+Links", 1, Qt::ControlModifier, Qt::Key_Left, -1501, -1000, 1000, 1000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        openProject([&c] {
            meba95_data.wall.width = 4000.0;
            meba95_data.wall.height = 2800.0;
            auto *loch = new KOLP_LOCH(-1500, -1000, 1000, c.shape == 1 ? 1000 : 2100, 1);
            loch->shape = c.shape;
            meba95_data.openings << loch;
        });
        saveWithResults();
        auto *item = dynamic_cast<LochRectItem *>(sceneItemOf(w->lochGroup->child(0)));
        ASSERT_NE(item, nullptr);
        arrowKey(item, c.key, c.modifiers);

        const KOLP_LOCH *loch = meba95_data.openings.at(0);
        EXPECT_EQ((QList<double>{loch->x, loch->y, loch->b, loch->h}),
                  (QList<double>{c.x, c.y, c.b, c.h}));
        // What is drawn: the anchor at the item's position, the outline from it.
        EXPECT_EQ(item->pos(), QPointF(c.x, c.y));
        EXPECT_EQ(item->rect, openingBoundingRect(loch));
        EXPECT_TRUE(w->isWindowModified());
        EXPECT_EQ(meba95_data.calc_state & 0x18, 0);  // the results are outdated
        EXPECT_EQ(fileBytes(data_file_name), saved);  // nothing written yet
        if (c.key == Qt::Key_Right && c.modifiers == Qt::ShiftModifier) {
            w->resize(1100, 700);
            w->view->fitview();
            item->setSelected(true);
            EXPECT_TRUE(keepPicture(w->grab(), QStringLiteral("gesture_opening_widened.png")));
        }

        ASSERT_TRUE(w->fileSave());
        EXPECT_NE(fileBytes(data_file_name), saved);
        reopen();
        ASSERT_EQ(meba95_data.openings.size(), 1);
        const KOLP_LOCH *read = meba95_data.openings.at(0);
        EXPECT_EQ((QList<double>{read->x, read->y, read->b, read->h}),
                  (QList<double>{c.x, c.y, c.b, c.h}));
        closeWindow();
    }
}

// Shift or Control with an arrow key where the record cannot follow or nothing moves changes
// nothing: no mark, the results and the data file stay. A rectangular opening on the wall's left
// margin (20 mm) cannot move further left; a circle has no width and height of its own to
// change; point supports, line supports, single loads and line loads have no key gesture.
TEST_F(GestureTest, ArrowKeysThatChangeNothingKeepTheResults)
{
    openProject([] {
        rectangularWall();
        meba95_data.openings << new KOLP_LOCH(-1980, -1000, 800, 1200, 1);
        auto *circle = new KOLP_LOCH(800, -500, 600, 600, 2);
        circle->shape = 1;
        meba95_data.openings << circle;
        meba95_data.pointSupports << new KOLP_POINTSUPPORT(0.0, 1000.0, 1);
        meba95_data.lineSupports << new KOLP_LINESUPPORT(-1000, 1400, 1000, 1400, 1, nullptr);
        auto *single = new KOLP_SINGLELOAD(300.0, 300.0, 1);
        single->loadCase = 11;
        meba95_data.singleLoads << single;
        auto *line = new KOLP_LINELOAD(-1000, -1400, 1000, -1400, 1, 0, nullptr);
        line->loadCase = 11;
        meba95_data.lineLoads << line;
    });
    saveWithResults();
    const int state = meba95_data.calc_state;
    QGraphicsItem *margin = sceneItemOf(w->lochGroup->child(0));
    QGraphicsItem *circle = sceneItemOf(w->lochGroup->child(1));
    ASSERT_NE(margin, nullptr);
    ASSERT_NE(circle, nullptr);
    ASSERT_EQ(margin->pos(), QPointF(-1980, -1000));
    arrowKey(margin, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(margin->pos(), QPointF(-1980, -1000));
    arrowKey(circle, Qt::Key_Right, Qt::ShiftModifier);
    arrowKey(circle, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(dynamic_cast<LochRectItem *>(circle)->rect, QRectF(0, 0, 600, 600));
    for (int type : {PointSupportItemType, LineSupportItemType, SingleLoadItemType, LineLoadItemType}) {
        QGraphicsItem *item = itemOfType(type);
        ASSERT_NE(item, nullptr) << type;
        const QPointF at = item->pos();
        arrowKey(item, Qt::Key_Right, Qt::ShiftModifier);
        arrowKey(item, Qt::Key_Down, Qt::ControlModifier);
        EXPECT_EQ(item->pos(), at) << type;
    }
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_FALSE(w->saveAct->isEnabled());
    EXPECT_EQ(meba95_data.calc_state, state);
    EXPECT_EQ(fileBytes(data_file_name), saved);
    const KOLP_LOCH *loch = meba95_data.openings.at(0);
    EXPECT_EQ((QList<double>{loch->x, loch->y, loch->b, loch->h}),
              (QList<double>{-1980, -1000, 800, 1200}));
    EXPECT_EQ(meba95_data.openings.at(1)->b, 600.0);
}

// A drag dropped on the wall puts the record where the element is drawn, wherever on the element
// it was grabbed; one dropped off the wall puts the element back where its record is. The
// rectangular wall spans -2000 ... 2000 x -1400 ... 1400 mm (margin 20 mm); the drawing is at 1/8,
// so the drags of whole pixels move by whole millimetres. Saved and read again, the data file
// holds the drawn place.
TEST_F(GestureTest, DropsPutTheRecordWhereTheElementIsDrawn)
{
    struct Case {
        const char *what;
        int type;
        std::function<void()> fill;
        QPointF grab;        // scene point where the element is grabbed
        QPointF by;          // how far the mouse goes
        QPointF expected;    // the element's anchor (line load: its start) after the drop
        const char *picture;
    };
    const Case cases[] = {
        // A 3000 x 800 partial load at -1800/-1000, grabbed 2600 right of its anchor (beyond the
        // wall's half width of 2000): -1800 + 400 = -1400, -1000 + 200 = -800.
        {"Teilflächenlast rechts gefasst", PartLoadItemType,
         [] {
             rectangularWall();
             auto *load = new KOLP_PARTLOAD(-1800, -1000, 3000, 800, 0, 0, 1);
             load->loadCase = 11;
             meba95_data.partLoads << load;
         },
         QPointF(800, -600), QPointF(400, 200), QPointF(-1400, -800), "gesture_partload_dropped.png"},
        // A door 1000 x 2100 at -1500/-1000, grabbed 1900 below its anchor (beyond the wall's half
        // height of 1400): -1500 + 800 = -700, -1000 - 200 = -1200, inside the margins
        // (x up to 2000 - 20 - 1000 = 980, y from -1380).
        {"Tür unten gefasst", LochRectItemType,
         [] {
             rectangularWall();
             meba95_data.openings << new KOLP_LOCH(-1500, -1000, 1000, 2100, 1);
         },
         QPointF(-1000, 900), QPointF(800, -200), QPointF(-700, -1200), "gesture_door_dropped.png"},
        // A 4000 mm line load along y = -1000 over the whole wall, grabbed 10 mm from its right
        // end: 400 down, -1000 + 400 = -600; its x stays (it fills the wall's width).
        {"Linienlast am rechten Ende gefasst", LineLoadItemType,
         [] {
             rectangularWall();
             auto *load = new KOLP_LINELOAD(-2000, -1000, 2000, -1000, 1, 0, nullptr);
             load->loadCase = 11;
             meba95_data.lineLoads << load;
         },
         QPointF(1990, -1000), QPointF(0, 400), QPointF(-2000, -600), nullptr},
        // A point support on a polygonal wall from 500/300 to 4500/3100, which does not surround
        // the scene origin: 1500 + 800 = 2300, 1000 + 400 = 1400 (a polygonal wall is not
        // filtered).
        {"Punktlager auf Polygonwand", PointSupportItemType,
         [] {
             KOLP_WAND &wall = meba95_data.wall;
             wall.shape = 1;
             wall.outline = {QPointF(500, 300), QPointF(4500, 300), QPointF(4500, 3100),
                             QPointF(500, 3100)};
             meba95_data.pointSupports << new KOLP_POINTSUPPORT(1500.0, 1000.0, 1);
         },
         QPointF(1500, 1000), QPointF(800, 400), QPointF(2300, 1400), "gesture_support_dropped.png"},
        // Dropped off the wall (the mouse 600 right of the wall's right edge): the filter has held
        // the support on the wall's edge while dragging; it goes back to its record, 0/500.
        {"Punktlager neben die Wand", PointSupportItemType,
         [] {
             rectangularWall();
             meba95_data.pointSupports << new KOLP_POINTSUPPORT(0.0, 500.0, 1);
         },
         QPointF(0, 500), QPointF(2600, 0), QPointF(0, 500), nullptr},
    };
    // The element's anchor as drawn and as its record has it.
    const auto drawn = [](QGraphicsItem *item) {
        if (auto *line = dynamic_cast<LineElementItem *>(item))
            return QPointF(line->x1(), line->y1());
        return item->pos();
    };
    const auto recorded = [](int type) {
        switch (type) {
        case PartLoadItemType: return QPointF(meba95_data.partLoads[0]->x, meba95_data.partLoads[0]->y);
        case LochRectItemType: return QPointF(meba95_data.openings[0]->x, meba95_data.openings[0]->y);
        case LineLoadItemType: return QPointF(meba95_data.lineLoads[0]->x1, meba95_data.lineLoads[0]->y1);
        default: return QPointF(meba95_data.pointSupports[0]->x, meba95_data.pointSupports[0]->y);
        }
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        openProject(c.fill);
        saveWithResults();
        if (c.type == DetailPointVerfItemType) {
            // The check points take the drawing's editing flags when the input mode is shown.
            selectMode(1);
            selectMode(0);
        }
        QGraphicsItem *item = itemOfType(c.type);
        ASSERT_NE(item, nullptr);
        showDrawing(c.grab);
        drag(c.grab, c.grab + c.by);
        EXPECT_EQ(drawn(item), c.expected);
        EXPECT_EQ(recorded(c.type), c.expected);
        if (c.type == LineLoadItemType) {
            EXPECT_EQ(QPointF(meba95_data.lineLoads[0]->x2, meba95_data.lineLoads[0]->y2),
                      c.expected + QPointF(4000, 0));
        }
        EXPECT_EQ(fileBytes(data_file_name), saved);  // nothing written yet
        if (c.picture) {
            w->view->fitview();
            EXPECT_TRUE(keepPicture(w->grab(), QLatin1String(c.picture)));
        }

        ASSERT_TRUE(w->fileSave());
        reopen();
        EXPECT_EQ(recorded(c.type), c.expected);
        closeWindow();
    }
}

// A gesture that leaves every record as it was marks nothing: a drag dropped off the wall (the
// element goes back where its record is) and a click on an element without a move. The window
// stays unmarked, the results stay, the data file is the one saved and what a save would write
// of the input (MEBA95_DATA::comparedInput) is byte for byte what it was.
// The rectangular wall spans -2000 ... 2000 x -1400 ... 1400 mm; each drop lies 600 mm or more
// beyond its edge.
TEST_F(GestureTest, RefusedDropsAndClicksChangeNothing)
{
    struct Case {
        const char *what;
        int type;
        std::function<void()> fill;
        QPointF grab, by;
        const char *picture;
    };
    const Case cases[] = {
        {"Punktlager neben die Wand", PointSupportItemType,
         [] {
             rectangularWall();
             meba95_data.pointSupports << new KOLP_POINTSUPPORT(0.0, 500.0, 1);
         },
         QPointF(0, 500), QPointF(2600, 0), "gesture_support_refused.png"},
        {"Teilflächenlast unter die Wand", PartLoadItemType,
         [] {
             rectangularWall();
             auto *load = new KOLP_PARTLOAD(-1000, -500, 1000, 800, 0, 0, 1);
             load->loadCase = 11;
             meba95_data.partLoads << load;
         },
         QPointF(-500, -100), QPointF(0, 2400), nullptr},
        {"Öffnung links neben die Wand", LochRectItemType,
         [] {
             rectangularWall();
             meba95_data.openings << new KOLP_LOCH(-500, -600, 1000, 1200, 1);
         },
         QPointF(0, 0), QPointF(-2800, 0), nullptr},
        {"Linienlast über die Wand", LineLoadItemType,
         [] {
             rectangularWall();
             auto *load = new KOLP_LINELOAD(-1000, 0, 1000, 0, 1, 0, nullptr);
             load->loadCase = 11;
             meba95_data.lineLoads << load;
         },
         QPointF(0, 0), QPointF(0, -2200), nullptr},
        {"Klick auf ein Punktlager", PointSupportItemType,
         [] {
             rectangularWall();
             meba95_data.pointSupports << new KOLP_POINTSUPPORT(0.0, 500.0, 1);
         },
         QPointF(0, 500), QPointF(0, 0), nullptr},
        {"Klick auf einen Detailpunkt", DetailPointAreaItemType,
         [] {
             rectangularWall();
             meba95_data.detailPoints << new DetailPunkt(nullptr, QStringLiteral("D1"), 0, 1,
                                                         100.0, 100.0, 0.0);
         },
         QPointF(100, 100), QPointF(0, 0), "gesture_detailpoint_clicked.png"},
        {"Klick auf einen Verformungspunkt", DetailPointVerfItemType,
         [] {
             rectangularWall();
             KOLP_WAND_NW_VERF_SCHEIBE_POINT p;
             p.x = -500.0;
             p.y = 300.0;
             meba95_data.wall.scheibePoints.append(p);
         },
         QPointF(-500, 300), QPointF(0, 0), nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        openProject(c.fill);
        saveWithResults();
        const int state = meba95_data.calc_state;
        const QByteArray input = meba95_data.comparedInput();
        if (c.type == DetailPointVerfItemType) {
            // The check points take the drawing's editing flags when the input mode is shown.
            selectMode(1);
            selectMode(0);
        }
        QGraphicsItem *item = itemOfType(c.type);
        ASSERT_NE(item, nullptr);
        showDrawing(c.grab);
        drag(c.grab, c.grab + c.by);
        EXPECT_EQ(meba95_data.comparedInput(), input);
        // A drop off the wall is said (the element back at its place, the drop beyond the
        // wall); a click says nothing of a place.
        const QString status = w->statusLabel->text();
        const QString name = dynamic_cast<ElementItemBase *>(item)->name;
        if (c.by != QPointF(0, 0)) {
            EXPECT_TRUE(status.startsWith(QLatin1Char('"') + name + QStringLiteral("\" zur\u00fcck auf ")))
                << status.toStdString();
            EXPECT_TRUE(status.endsWith(QStringLiteral("au\u00dferhalb der Wand"))) << status.toStdString();
        } else {
            EXPECT_FALSE(status.contains(QStringLiteral("zur\u00fcck"))) << status.toStdString();
        }
        EXPECT_FALSE(w->isWindowModified());
        EXPECT_FALSE(w->saveAct->isEnabled());
        EXPECT_EQ(meba95_data.calc_state, state);  // the results stay
        EXPECT_EQ(meba95_data.calc_state, meba95_data.loadedCalcState);  // "Ende" asks nothing
        if (c.picture) {
            item->setSelected(true);
            EXPECT_TRUE(keepPicture(w->grab(), QLatin1String(c.picture)));
        }
        EXPECT_EQ(fileBytes(data_file_name), saved);
        closeWindow();
    }
}

// A detail point of the wall and a deflection check point ("S", in-plane) dragged on the wall:
// the record takes the drawn place, the component is marked and the results are outdated; saved
// and read again, the file holds it (at 1/8, whole pixels: detail point 100 + 400 = 500,
// 100 + 200 = 300; check point -500 + 400 = -100, 300 + 200 = 500). The check point's item used
// to change its record without telling the window, so the change was lost on exit without a
// question.
TEST_F(GestureTest, ADetailPointMovedOnTheWallMarksTheComponent)
{
    struct Case {
        const char *what;
        int type;
        std::function<void()> fill;
        std::function<QPointF()> recorded;  // the record's position, {} without a record
        QPointF from, to;
        const char *picture;
    };
    const Case cases[] = {
        {"Detailpunkt verschoben", DetailPointAreaItemType,
         [] {
             meba95_data.detailPoints << new DetailPunkt(nullptr, QStringLiteral("D1"), 0, 1,
                                                         100.0, 100.0, 0.0);
         },
         [] {
             return meba95_data.detailPoints.size() == 1
                        ? QPointF(meba95_data.detailPoints[0]->x, meba95_data.detailPoints[0]->y)
                        : QPointF();
         },
         QPointF(100, 100), QPointF(500, 300), "gesture_detailpoint_moved.png"},
        {"Verformungspunkt verschoben", DetailPointVerfItemType,
         [] {
             KOLP_WAND_NW_VERF_SCHEIBE_POINT p;
             p.x = -500.0;
             p.y = 300.0;
             meba95_data.wall.scheibePoints.append(p);
         },
         [] {
             const auto &points = meba95_data.wall.scheibePoints;
             return points.size() == 1 ? QPointF(points[0].x, points[0].y) : QPointF();
         },
         QPointF(-500, 300), QPointF(-100, 500), "gesture_checkpoint_moved.png"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        openProject([&c] {
            rectangularWall();
            c.fill();
        });
        saveWithResults();
        // The check points take the drawing's editing flags when the input mode is shown.
        selectMode(1);
        selectMode(0);
        QGraphicsItem *item = itemOfType(c.type);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->flags() & QGraphicsItem::ItemIsMovable);
        showDrawing(c.from);
        drag(c.from, c.to);
        EXPECT_EQ(item->pos(), c.to);
        EXPECT_EQ(c.recorded(), c.to);
        EXPECT_EQ(fileBytes(data_file_name), saved);  // nothing written yet
        expectMarkedAndExitsAsk(c.what, c.picture);
        EXPECT_EQ(meba95_data.calc_state & 0x18, 0);  // the results are outdated

        ASSERT_TRUE(w->fileSave());
        EXPECT_NE(fileBytes(data_file_name), saved);
        reopen();
        EXPECT_EQ(c.recorded(), c.to);
        closeWindow();
    }
}

// The toolbox on a line load (-1000, 0) ... (1000, 0): left-aligned at x = -1000, where its start
// already is, it changes nothing and marks nothing (its shift by 0 used to mark the component
// and outdate the results); left-aligned at -800 it moves by 200 to (-800, 0) ... (1200, 0),
// which marks the component and reaches the file.
TEST_F(GestureTest, TheToolboxMarksALineLoadOnlyWhenItMoves)
{
    openProject([] {
        rectangularWall();
        auto *load = new KOLP_LINELOAD(-1000, 0, 1000, 0, 1, 0, nullptr);
        load->loadCase = 11;
        meba95_data.lineLoads << load;
    });
    saveWithResults();
    const int state = meba95_data.calc_state;
    const QByteArray input = meba95_data.comparedInput();
    auto *item = dynamic_cast<LineElementItem *>(itemOfType(LineLoadItemType));
    ASSERT_TRUE(item && item->treeItem);
    const auto alignLeft = [item, this](double x) {
        QModelIndex index = item->treeItem->index();
        ToolBoxDATA d;
        d.align = true;
        d.alignMode = ALIGN_XL;
        d.alignX = x;
        d.alignY = 0.0;
        d.index = &index;
        w->applyToolboxSelection(d);
    };

    alignLeft(-1000.0);
    EXPECT_EQ(meba95_data.comparedInput(), input);
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_FALSE(w->saveAct->isEnabled());
    EXPECT_EQ(meba95_data.calc_state, state);  // the results stay
    EXPECT_EQ(fileBytes(data_file_name), saved);

    alignLeft(-800.0);
    const KOLP_LINELOAD *r = meba95_data.lineLoads[0];
    EXPECT_EQ(QLineF(r->x1, r->y1, r->x2, r->y2), QLineF(-800, 0, 1200, 0));
    expectMarkedAndExitsAsk("Linienlast ausgerichtet", "gesture_lineload_aligned.png");
    ASSERT_TRUE(w->fileSave());
    reopen();
    ASSERT_EQ(meba95_data.lineLoads.size(), 1);
    r = meba95_data.lineLoads[0];
    EXPECT_EQ(QLineF(r->x1, r->y1, r->x2, r->y2), QLineF(-800, 0, 1200, 0));
}

// "Einfügen" keeps every pasted element on the wall. On the rectangular wall
// (-2000 ... 2000 x -1400 ... 1400 mm, margin 20 mm) the point support's copy, 50 mm right of
// x = 1990, is held on the wall by the move rules (between the margin line 1980 and the edge
// 2000, y = 0 + 50); the area load's copy covers the wall like its original; the partial-area
// load's copy (anchor 1980 + 50 = 2030, 100 mm wide) would lie wholly right of the edge and is
// refused with a message naming it. The saved file holds originals and the two copies taken.
TEST_F(GestureTest, PastedElementsStayOnTheWallOrAreRefused)
{
    openProject([] {
        rectangularWall();
        meba95_data.pointSupports << new KOLP_POINTSUPPORT(1990.0, 0.0, 1);
        auto *part = new KOLP_PARTLOAD(1980, -200, 100, 300, 0, 0, 1);
        part->loadCase = 11;
        std::snprintf(part->name, sizeof part->name, "Rand");
        meba95_data.partLoads << part;
        auto *area = new KOLP_AREALOAD(1, 0);
        area->loadCase = 11;
        meba95_data.areaLoads << area;
    });
    ASSERT_TRUE(w->fileSave());
    saved = fileBytes(data_file_name);
    for (int type : {PointSupportItemType, PartLoadItemType, AreaLoadItemType}) {
        QGraphicsItem *g = itemOfType(type);
        ASSERT_NE(g, nullptr) << type;
        g->setSelected(true);
    }
    w->copyAct->trigger();
    QString title, text;
    kvt::scriptAction([&](QWidget *box) {
        title = box->windowTitle();
        if (auto *m = qobject_cast<QMessageBox *>(box))
            text = m->text();
        box->resize(420, 140);
        EXPECT_TRUE(keepPicture(box->grab(), QStringLiteral("gesture_paste_refused.png")));
        return int(QMessageBox::Ok);
    });
    w->pasteAct->trigger();
    EXPECT_EQ(KVTScriptPending(), 0);
    KVTScriptClear();
    EXPECT_EQ(title, QStringLiteral("Einfügen"));
    EXPECT_EQ(text, QStringLiteral("Außerhalb der Wand, nicht eingefügt:\nTeilflächenlast: Rand"));
    ASSERT_EQ(meba95_data.partLoads.size(), 1);
    EXPECT_EQ(meba95_data.partLoads[0]->x, 1980.0);
    ASSERT_EQ(meba95_data.pointSupports.size(), 2);
    const KOLP_POINTSUPPORT *copy = meba95_data.pointSupports[1];
    EXPECT_GE(copy->x, 1980.0);
    EXPECT_LE(copy->x, 2000.0);
    EXPECT_EQ(copy->y, 50.0);
    EXPECT_EQ(meba95_data.areaLoads.size(), 2);
    EXPECT_EQ(w->scene->selectedItems().size(), 2);  // the two copies taken
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_EQ(fileBytes(data_file_name), saved);
    w->resize(1100, 700);
    w->view->fitview();
    EXPECT_TRUE(keepPicture(w->grab(), QStringLiteral("gesture_paste_on_wall.png")));

    ASSERT_TRUE(w->fileSave());
    reopen();
    EXPECT_EQ(meba95_data.partLoads.size(), 1);
    EXPECT_EQ(meba95_data.pointSupports.size(), 2);
    EXPECT_EQ(meba95_data.areaLoads.size(), 2);
}

// A partial load whose outline crosses itself is not pasted, whatever the clipboard holds: the
// window names it with its reason, and nothing is pasted or marked.
TEST_F(GestureTest, PastedPartialLoadWithACrossingOutlineIsRefused)
{
    openProject([] {
        rectangularWall();
        auto *part = new KOLP_PARTLOAD(-500, -200, 0, 0, 0, 0, 1);
        part->shape = 1;
        part->points = QVector<QPointF>{{0, 0}, {1000, 0}, {1000, 500}, {0, 500}};
        part->loadCase = 11;
        std::snprintf(part->name, sizeof part->name, "Fliege");
        meba95_data.partLoads << part;
    });
    ASSERT_EQ(meba95_data.partLoads.size(), 1);
    // The bow tie the record held before the dialog and the reader refused one.
    meba95_data.partLoads[0]->points = QVector<QPointF>{{0, 0}, {1000, 0}, {0, 500}, {1000, 500}};
    EXPECT_EQ(pasteCopyOf(PartLoadItemType), QStringLiteral("Umriss ungültig, nicht eingefügt:\nTeilflächenlast: Fliege – Der "
                                   "Umriss überschneidet sich selbst: die Seite von Punkt 2 nach "
                                   "Punkt 3 trifft die Seite von Punkt 4 nach Punkt 1"));
    EXPECT_EQ(meba95_data.partLoads.size(), 1);
    EXPECT_FALSE(w->isWindowModified());
}

// On a polygonal wall (500/300 to 4500/3100) no move rule holds a pasted element: a single load
// at x = 4480 would be pasted at 4530, beyond the right edge, and is refused. The paste then
// changes nothing: no mark, the results stay, the data file and the input a save would write
// stay byte for byte.
TEST_F(GestureTest, APasteWhollyOffTheWallChangesNothing)
{
    openProject([] {
        KOLP_WAND &wall = meba95_data.wall;
        wall.shape = 1;
        wall.outline = {QPointF(500, 300), QPointF(4500, 300), QPointF(4500, 3100),
                        QPointF(500, 3100)};
        meba95_data.lineSupports << new KOLP_LINESUPPORT(500, 3100, 4500, 3100, 1, nullptr);
        auto *load = new KOLP_SINGLELOAD(4480.0, 1000.0, 1);
        load->loadCase = 11;
        std::snprintf(load->name, sizeof load->name, "Kante");
        meba95_data.singleLoads << load;
    });
    saveWithResults();
    const int state = meba95_data.calc_state;
    const QByteArray input = meba95_data.comparedInput();
    EXPECT_EQ(pasteCopyOf(SingleLoadItemType),
              QStringLiteral("Außerhalb der Wand, nicht eingefügt:\nPunktlast: Kante"));
    ASSERT_EQ(meba95_data.singleLoads.size(), 1);
    EXPECT_EQ(meba95_data.singleLoads[0]->x, 4480.0);
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_EQ(meba95_data.calc_state, state);
    EXPECT_EQ(meba95_data.comparedInput(), input);
    EXPECT_EQ(fileBytes(data_file_name), saved);
}

// The example's opening (1200 x 1200 at -600/-400 in the wall -2000 ... 2000, margin 20 mm) after
// Control+Right and Shift+Right (-599, 1201 wide) and a save: the opening dialog refuses x = -2000
// (the wall's edge) with the margin and the nearest place, -1980; the record, the drawing and the
// mark stay. At -1980 (taken by the dialog) Control+Left is refused and changes nothing. An
// opening on the edge that a file brings along is drawn where its record is and refused before
// the net is made, by name and reason.
TEST_F(GestureTest, OpeningOnTheWallEdgeIsRefusedByEveryGesture)
{
    ShippedExampleRun run(dir.path());
    w = open();
    KOLP_LOCH *loch = meba95_data.openings.at(0);
    ASSERT_EQ((QList<double>{loch->x, loch->y, loch->b, loch->h}),
              (QList<double>{-600, -400, 1200, 1200}));
    auto *item = dynamic_cast<LochRectItem *>(sceneItemOf(w->lochGroup->child(0)));
    ASSERT_NE(item, nullptr);
    arrowKey(item, Qt::Key_Right, Qt::ControlModifier);
    arrowKey(item, Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_TRUE(w->fileSave());
    saved = fileBytes(data_file_name);

    // The dialog with x typed; its boxes kept; closed with OK, or with Cancel after a refusal.
    const auto dialogWithX = [this](int x, QStringList *boxes) {
        kvt::scriptAction([x, boxes](QWidget *box) {
            auto *d = qobject_cast<QDialog *>(box);
            box->findChild<QSpinBox *>(QStringLiteral("sb_x0"))->setValue(x);
            kvt::scriptAction([boxes](QWidget *b) {
                EXPECT_TRUE(keepPicture(b->grab(), QStringLiteral("lochdialog_wandrand.png")));
                auto *m = qobject_cast<QMessageBox *>(b);
                // Numbers keep their units on their line (no-break spaces); read as spaces here.
                QString text = b->windowTitle() + QLatin1Char('|') + (m ? m->text() : QString());
                *boxes << text.replace(QChar(0xa0), QLatin1Char(' '));
                return 0;
            });
            QMetaObject::invokeMethod(d, "accept");
            KVTScriptClear();
            return d->result() == QDialog::Accepted ? 1 : 0;
        });
        return w->LochEinstellungen(static_cast<KOLP_TreeItem *>(w->lochGroup->child(0)));
    };
    QStringList boxes;
    EXPECT_NE(dialogWithX(-2000, &boxes), QDialog::Accepted);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Fehler|Die Öffnung liegt zu nah am Wandrand")));
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("minimale Objektabstand von 20 mm")));
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("x = -1980 mm, y = -400 mm"))) << boxes[0].toStdString();
    EXPECT_EQ((QList<double>{loch->x, loch->b}), (QList<double>{-599, 1201}));
    EXPECT_EQ(item->pos(), QPointF(-599, -400));
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_EQ(fileBytes(data_file_name), saved);

    // On the margin the dialog takes it; a step into the margin is refused.
    boxes.clear();
    EXPECT_EQ(dialogWithX(-1980, &boxes), QDialog::Accepted);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(loch->x, -1980.0);
    EXPECT_EQ(item->pos(), QPointF(-1980, -400));
    ASSERT_TRUE(w->fileSave());
    saved = fileBytes(data_file_name);
    arrowKey(item, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(loch->x, -1980.0);
    EXPECT_EQ(item->pos(), QPointF(-1980, -400));
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_EQ(fileBytes(data_file_name), saved);

    // A file with the opening on the edge: drawn there, refused before the net.
    loch->x = -2000;
    ASSERT_TRUE(w->fileSave());
    reopen();
    loch = meba95_data.openings.at(0);
    item = dynamic_cast<LochRectItem *>(sceneItemOf(w->lochGroup->child(0)));
    ASSERT_EQ(loch->x, -2000.0);
    EXPECT_EQ(item->pos(), QPointF(-2000, -400));
    boxes.clear();
    for (int i = 0; i < 3; ++i)
        kvt::scriptAction([&boxes](QWidget *box) {
            auto *m = qobject_cast<QMessageBox *>(box);
            QString text = box->windowTitle() + QLatin1Char('|') + (m ? m->text() : kvt::messageText(box));
            boxes << text.replace(QChar(0xa0), QLatin1Char(' '));
            EXPECT_TRUE(keepPicture(box->grab(), QStringLiteral("gesture_opening_on_edge_refused.png")));
            return 1;
        });
    w->setDirty(1, 1, 1);
    w->calcAct->trigger();
    KVTScriptClear();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0],
              QStringLiteral("Fehler|\"\u00d6ffnung 1\" (x = -2000 mm, y = -400 mm) liegt auf dem "
                             "Wandrand oder näher als der minimale Objektabstand von 20 mm daran: so "
                             "teilt die Öffnung eine Kante mit der Wand, und es kann kein Netz erzeugt "
                             "werden.\nBitte die Öffnung mindestens 20 mm vom Wandrand entfernt oder "
                             "über den Rand hinaus legen (nächste zulässige Lage: x = -1980 mm, "
                             "y = -400 mm)."));
    EXPECT_EQ(meba95_data.calc_state & 0x1c, 0);
}

// A drop the opening's rule refuses lands at the allowed place nearest to where the mouse put it,
// or goes back to where it was when that is nearer, and the status line says which, with the
// coordinates in mm. The shipped example: the wall -2000 ... 2000 x -1400 ... 1400 mm (margin
// 20 mm), the opening 1200 x 1200 at y = -400, the line load "Linienlast 2" along the wall's left
// edge x = -2000. The drawing at 1/5: 90 px are 450 mm, 100 px 500 mm.
// - From -1980 (on the margin line), 450 mm to the left: dropped at -2430 the opening would cross
//   the line load. Allowed are x >= -1980 (clear of the line load and the margin) or
//   x <= -2000 - 1200 = -3200 (left of the line load, touching the wall); -1980 is 450 away, as
//   far as its own place: it goes back, the record stays and nothing is marked. (It was stored
//   at -1570, 410 mm to the right, by the drag's line-load correction, and marked.)
// - From -1765.9, 500 mm to the left: dropped at -2265.9, the nearest allowed place is -1980
//   (285.9 away; its own place is 500 away): it lands there and the component is marked.
TEST_F(GestureTest, ADropPastTheWallEdgeTakesTheNearestAllowedPlace)
{
    ShippedExampleRun run(dir.path());
    w = open();
    KOLP_LOCH *loch = meba95_data.openings.at(0);
    auto *item = dynamic_cast<LochRectItem *>(sceneItemOf(w->lochGroup->child(0)));
    ASSERT_NE(item, nullptr);
    ASSERT_EQ((QList<double>{loch->y, loch->b, loch->h}), (QList<double>{-400, 1200, 1200}));
    const struct {
        const char *what;
        double from;     // the opening's x before
        int pixels;      // the mouse's way to the left at 1/5
        double x;        // the record's x after
        bool marked;
        const char *status;
        const char *picture;
    } cases[] = {
        {"450 mm vom Rand nach links", -1980, 90, -1980, false,
         "\"\u00d6ffnung 1\" zur\u00fcck auf x = -1980 mm, y = -400 mm gelegt: Ablage bei x = -2430 mm, "
         "y = -400 mm nicht zul\u00e4ssig (Kollision mit \"Linienlast 2\" (Linienlast)), keine andere "
         "zul\u00e4ssige Lage liegt n\u00e4her",
         "gesture_opening_drop_back.png"},
        {"100 px nach links", -1765.9, 100, -1980, true,
         "\"\u00d6ffnung 1\" auf die n\u00e4chste zul\u00e4ssige Lage x = -1980 mm, y = -400 mm gelegt: "
         "Ablage bei x = -2265.9 mm, y = -400 mm nicht zul\u00e4ssig (Kollision mit \"Linienlast 2\" "
         "(Linienlast))",
         "gesture_opening_drop_nearest.png"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        loch->x = c.from;
        item->setPos(c.from, -400);
        item->moveTo(item->pos());
        ASSERT_EQ(item->pos(), QPointF(c.from, -400));
        ASSERT_TRUE(w->fileSave());
        saved = fileBytes(data_file_name);
        w->resize(1100, 700);
        w->grab();
        w->view->setTransform(QTransform::fromScale(0.2, 0.2));
        const QPointF grab(c.from + 600, 200);  // the opening's middle
        w->view->centerOn(grab);
        const QPoint at = w->view->mapFromScene(grab);
        drag(grab, w->view->mapToScene(at - QPoint(c.pixels, 0)));
        EXPECT_EQ(loch->x, c.x);
        EXPECT_EQ(loch->y, -400.0);
        EXPECT_EQ(item->pos(), QPointF(c.x, -400));
        EXPECT_EQ(w->isWindowModified(), c.marked);
        QString status = w->statusLabel->text();
        EXPECT_EQ(status.replace(QChar(0xa0), QLatin1Char(' ')), QString::fromUtf8(c.status));
        EXPECT_EQ(fileBytes(data_file_name), saved);
        EXPECT_TRUE(keepPicture(w->grab(), QLatin1String(c.picture)));
    }
}

// The same rule on a rectangular wall -2000 ... 2000 x -1400 ... 1400 mm with margins of 20 mm,
// at 1/8 (whole pixels, whole millimetres):
// - an opening 800 x 1200 from -1000/-600 dropped 2192 mm to the right, at 1192 (its right edge
//   8 mm from the wall's): the margin refuses it; the nearest allowed x is 2000 - 20 - 800 = 1180;
// - the same opening dropped on the point support at 0/0, at -304/-248 (the support 304 from its
//   left, 496 from its right, 248 from its top, 952 from its bottom edge): the nearest allowed
//   place has its top edge 2 mm below the support, y = 2 (250 away; x = 2 is 306, x = -802 498,
//   y = -1202 954 away);
// - a point support dragged from 0/0 to 1992/0, into the margin band: it goes onto the margin
//   line, 1980;
// - a drop that the rules take says nothing.
// The status line says where it went and why; with results on screen their outdated note stays.
TEST_F(GestureTest, CorrectedDropsAreSaidInTheStatusLine)
{
    struct Case {
        const char *what;
        int type;
        bool withSupport;
        QPointF grab, by, expected;
        const char *status;  // empty: the status line says nothing of the drop
    };
    const Case cases[] = {
        {"\u00d6ffnung in den Rand", LochRectItemType, false, QPointF(-600, 0), QPointF(2192, 0),
         QPointF(1180, -600),
         "\"\u00d6ffnung 1\" auf die n\u00e4chste zul\u00e4ssige Lage x = 1180 mm, y = -600 mm gelegt: Ablage "
         "bei x = 1192 mm, y = -600 mm nicht zul\u00e4ssig (zu nah am Wandrand, minimaler Objektabstand "
         "20 mm)"},
        {"\u00d6ffnung auf ein Lager", LochRectItemType, true, QPointF(-600, 0), QPointF(696, 352),
         QPointF(-304, 2),
         "\"\u00d6ffnung 1\" auf die n\u00e4chste zul\u00e4ssige Lage x = -304 mm, y = 2 mm gelegt: Ablage "
         "bei x = -304 mm, y = -248 mm nicht zul\u00e4ssig (Kollision mit \"Lagerpunkt 1\" (Punktlager))"},
        {"Lager in den Rand", PointSupportItemType, true, QPointF(0, 0), QPointF(1992, 0),
         QPointF(1980, 0),
         "\"Lagerpunkt 1\" auf die n\u00e4chste zul\u00e4ssige Lage x = 1980 mm, y = 0 mm gelegt: Ablage "
         "bei x = 1992 mm, y = 0 mm nicht zul\u00e4ssig"},
        {"\u00d6ffnung frei verschoben", LochRectItemType, false, QPointF(-600, 0), QPointF(400, 200),
         QPointF(-600, -400), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        openProject([&c] {
            rectangularWall();
            meba95_data.openings << new KOLP_LOCH(-1000, -600, 800, 1200, 1);
            if (c.withSupport)
                meba95_data.pointSupports << new KOLP_POINTSUPPORT(0.0, 0.0, 1);
        });
        saveWithResults();
        QGraphicsItem *item = itemOfType(c.type);
        ASSERT_NE(item, nullptr);
        showDrawing(c.grab);
        const QString before = w->statusLabel->text();
        drag(c.grab, c.grab + c.by);
        EXPECT_EQ(item->pos(), c.expected);
        const QPointF recorded = c.type == LochRectItemType
                                     ? QPointF(meba95_data.openings[0]->x, meba95_data.openings[0]->y)
                                     : QPointF(meba95_data.pointSupports[0]->x, meba95_data.pointSupports[0]->y);
        EXPECT_EQ(recorded, c.expected);
        EXPECT_TRUE(w->isWindowModified());
        QString status = w->statusLabel->text();
        status.replace(QChar(0xa0), QLatin1Char(' '));
        if (*c.status) {
            // The results on screen are outdated by the move, and the line keeps saying so.
            EXPECT_EQ(status.toStdString(),
                      (QString::fromUtf8(c.status) + QStringLiteral(" \u2013 ") + resultsOutdatedText()).toStdString());
        } else {
            EXPECT_FALSE(status.contains(QStringLiteral("zul\u00e4ssig"))) << status.toStdString();
        }
        if (c.type == PointSupportItemType) {
            EXPECT_TRUE(keepPicture(w->grab(), QStringLiteral("gesture_support_into_margin.png")));
        }
        closeWindow();
    }
}

// The toolbox says where its move could not go: an opening 800 x 1200 at -1500/-600 moved by
// -490 would stand 10 mm from the wall's left edge (-1990); it goes to the margin line, -1980, and
// the status line names both places. A point support at 1900/0 moved by 200 (to 2100, beyond
// the edge) stays on the wall's edge, 2000. A move the rules take says nothing. A refused
// Ctrl+Left step of an opening on the margin line says that it stays.
TEST_F(GestureTest, ToolboxClampsAndRefusedStepsAreSaid)
{
    openProject([] {
        rectangularWall();
        meba95_data.openings << new KOLP_LOCH(-1500, -600, 800, 1200, 1);
        meba95_data.pointSupports << new KOLP_POINTSUPPORT(1900.0, 0.0, 1);
    });
    saveWithResults();
    auto *opening = dynamic_cast<LochRectItem *>(itemOfType(LochRectItemType));
    auto *support = dynamic_cast<ElementItemBase *>(itemOfType(PointSupportItemType));
    ASSERT_TRUE(opening && opening->treeItem && support && support->treeItem);
    const auto moveBy = [this](ElementItemBase *item, double dx) {
        QModelIndex index = item->treeItem->index();
        ToolBoxDATA d;
        d.move = 1;
        d.dx = dx;
        d.dy = 0.0;
        d.index = &index;
        w->applyToolboxSelection(d);
        QString status = w->statusLabel->text();
        return status.replace(QChar(0xa0), QLatin1Char(' '));
    };
    const QString outdated = QStringLiteral(" \u2013 ") + resultsOutdatedText();

    EXPECT_EQ(moveBy(opening, -490.0),
              QStringLiteral("\"\u00d6ffnung 1\" auf die n\u00e4chste zul\u00e4ssige Lage x = -1980 mm, y = -600 mm "
                             "gelegt: Verschieben nach x = -1990 mm, y = -600 mm nicht zul\u00e4ssig (zu nah am "
                             "Wandrand, minimaler Objektabstand 20 mm)") + outdated);
    EXPECT_EQ(QPointF(meba95_data.openings[0]->x, meba95_data.openings[0]->y), QPointF(-1980, -600));
    w->resize(1100, 700);
    w->view->fitview();
    EXPECT_TRUE(keepPicture(w->grab(), QStringLiteral("gesture_toolbox_clamp.png")));

    EXPECT_EQ(moveBy(support, 200.0),
              QStringLiteral("\"Lagerpunkt 1\" auf die n\u00e4chste zul\u00e4ssige Lage x = 2000 mm, y = 0 mm gelegt: "
                             "Verschieben nach x = 2100 mm, y = 0 mm nicht zul\u00e4ssig") + outdated);
    EXPECT_EQ(QPointF(meba95_data.pointSupports[0]->x, meba95_data.pointSupports[0]->y), QPointF(2000, 0));

    w->statusLabel->setText(QStringLiteral("Ein Objekt ausgew\u00e4hlt."));
    moveBy(opening, 100.0);
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Ein Objekt ausgew\u00e4hlt."));
    EXPECT_EQ(meba95_data.openings[0]->x, -1880.0);

    // Back onto the margin line, then a step into the margin: refused and said.
    moveBy(opening, -100.0);
    ASSERT_EQ(opening->pos(), QPointF(-1980, -600));
    arrowKey(opening, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(opening->pos(), QPointF(-1980, -600));
    QString status = w->statusLabel->text();
    EXPECT_EQ(status.replace(QChar(0xa0), QLatin1Char(' ')),
              QStringLiteral("\"\u00d6ffnung 1\" bleibt auf x = -1980 mm, y = -600 mm: Schritt nach x = -1981 mm, "
                             "y = -600 mm nicht zul\u00e4ssig (zu nah am Wandrand, minimaler Objektabstand 20 mm)") +
                  outdated);
}
