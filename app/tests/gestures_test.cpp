// The main window's gestures on the component, each watched through the data file: a gesture
// that changes what the data file holds marks the component ("*" in the title, "S" enabled, both
// exits ask), and its change reaches the file with the next save; a gesture that changes
// nothing leaves the mark, the results and the file as they were.
#include "app/tests/resultfixture.h"

#include "model/kolpclipboard.h"
#include "editor/graphicsscene.h"
#include "editor/graphicsview.h"
#include "model/kolppoints.h"
#include "model/kolpviews.h"
#include "platform/orvowin/script.h"
#include "testdata/support/keptpictures.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QFile>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QTreeView>
#include <QMessageBox>
#include <QTableWidget>

#include <cstdio>

namespace {

QByteArray fileBytes(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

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
        addBuffer(1, 2, loadCase, 1, 18);
        addBuffer(3, 2, loadCase, 2, 12);
        finishCalculation();
        ASSERT_TRUE(w->fileSave());
        ASSERT_FALSE(w->isWindowModified());
        ASSERT_FALSE(w->saveAct->isEnabled());
        saved = fileBytes(data_file_name);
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

// Deleting a cut line takes it and its print screens (with their pictures) out of the data file:
// the component is marked and the save writes the file without them.
TEST_F(GestureTest, DeletingACutLineMarksTheComponent)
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
    const QByteArray name = meba95_data.cutLines[0]->name;
    ASSERT_FALSE(name.isEmpty());
    ASSERT_TRUE(saved.contains(name));

    // "Nein" changes nothing.
    KVTScriptAnswer(QMessageBox::No);
    w->cutLineTable->setCurrentCell(0, 1);
    w->clickCutLine(w->cutLineTable->item(0, 1));
    EXPECT_EQ(meba95_data.cutLines.size(), 1);
    EXPECT_FALSE(w->isWindowModified());

    KVTScriptAnswer(QMessageBox::Yes);
    w->cutLineTable->setCurrentCell(0, 1);
    w->clickCutLine(w->cutLineTable->item(0, 1));
    EXPECT_EQ(KVTScriptPending(), 0);
    ASSERT_TRUE(meba95_data.cutLines.isEmpty());
    EXPECT_TRUE(meba95_data.printScreens.isEmpty());
    EXPECT_EQ(fileBytes(data_file_name), saved);
    expectMarkedAndExitsAsk("Schnitt löschen", "gesture_cutline_deleted.png");
    EXPECT_EQ(meba95_data.calc_state & 0x1c, 0x1c);

    ASSERT_TRUE(w->fileSave());
    EXPECT_FALSE(fileBytes(data_file_name).contains(name));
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
    EXPECT_EQ(fileBytes(fem), QByteArray("analysis results"));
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
