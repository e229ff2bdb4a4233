// Every dialog of the main window that edits the input, walked on the calculated and saved
// shipped example with one element of each kind added: opened from the menus and toolbars, the
// trees (double click, "Bearbeiten"), the cut-line table and a double click on the scene items,
// and closed with OK (and with Return) without a changed value. Nothing changes: no "*", the
// results stay valid and reachable ("Ergebnisse" active in the contour view), and every file
// beside the component (analysis input, net and results, result buffer, print-screen picture)
// keeps its bytes. One real change per kind of dialog still counts as a change.
#include "app/tests/windowfixture.h"

#include "app/beamdialogseam.h"
#include "app/editorsseam.h"
#include "app/startup.h"
#include "editor/graphicsscene.h"
#include "model/kolpfuge.h"
#include "model/kolploads.h"
#include "nachweise/nchwedit.h"
#include "nachweise/nchwverwaltung.h"
#include "orvoextr/einwirkung/einwdialog.h"
#include "testdata/support/keptpictures.h"
#include "testdata/support/sheetsteps.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsSceneMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeView>
#include <QtTest/QTest>

#include <functional>
#include <vector>

namespace dialogwalk {

// Every file of the folder with its bytes.
QMap<QString, QByteArray> folderFiles(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::Files)) {
        QFile f(info.absoluteFilePath());
        files.insert(info.fileName(), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    return files;
}

enum class Close { Ok, Return };

// Closes the dialog as the user does: a click on its OK button, or Return in the field that has
// the focus (the dialog itself when none has). True when the dialog closed.
bool closeDialog(QWidget *box, Close how)
{
    if (how == Close::Return) {
        QWidget *field = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(field, Qt::Key_Return);
    } else {
        QAbstractButton *ok = nullptr;
        for (QDialogButtonBox *buttons : box->findChildren<QDialogButtonBox *>())
            if (!ok && buttons->button(QDialogButtonBox::Ok))
                ok = buttons->button(QDialogButtonBox::Ok);
        for (QPushButton *b : box->findChildren<QPushButton *>())
            if (!ok && b->text().remove(QLatin1Char('&')) == QLatin1String("OK"))
                ok = b;
        EXPECT_NE(ok, nullptr) << box->windowTitle().toStdString();
        if (ok)
            ok->click();
    }
    return !box->isVisible();
}

// The picture of the screen with the dialog on it, kept through the shared helper (only under
// KOLPS_KEEP_PICTURES), once the dialog has had the time to draw.
void keepScreenPicture(QWidget *box, const char *name)
{
    if (!name || keptPicturePath(QLatin1String(name)).isEmpty())
        return;
    QElapsedTimer drawn;
    drawn.start();
    while (drawn.elapsed() < 600)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(keepPicture(box->screen()->grabWindow(0), QLatin1String(name))) << name;
}

// Queues the closing of the next dialog: change (may be empty) edits it first. The dialog must
// close; one that stays open is cancelled.
void queueClose(Close how, const std::function<void(QWidget *)> &change = {},
                const char *picture = nullptr)
{
    kvt::scriptAction([how, change, picture](QWidget *box) {
        keepScreenPicture(box, picture);
        if (change)
            change(box);
        const bool closed = closeDialog(box, how);
        EXPECT_TRUE(closed) << box->windowTitle().toStdString()
                            << (how == Close::Return ? " (Return)" : " (OK)");
        auto *dialog = qobject_cast<QDialog *>(box);
        return closed && dialog ? dialog->result() : int(QDialog::Rejected);
    });
}

// The first row of the model below parent (itself included) whose type is type.
QStandardItem *firstRowOfType(QStandardItem *parent, int type)
{
    if (!parent)
        return nullptr;
    if (parent->data(TypeRole).toInt() == type && parent->parent())
        return parent;
    for (int r = 0; r < parent->rowCount(); ++r)
        if (QStandardItem *found = firstRowOfType(parent->child(r), type))
            return found;
    return nullptr;
}

// A double click of the user on the row of a tree.
void doubleClickRow(QTreeView *tree, QStandardItem *row)
{
    ASSERT_NE(row, nullptr);
    const QModelIndex index = row->index();
    tree->scrollTo(index);
    const QPoint at = tree->visualRect(index).center();
    // The events of a double click: press and release, then the second press as a double click.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// A double click of the left button on the scene item.
void doubleClickItem(QGraphicsItem *item)
{
    ASSERT_NE(item, nullptr);
    QGraphicsSceneMouseEvent e(QEvent::GraphicsSceneMouseDoubleClick);
    e.setButton(Qt::LeftButton);
    e.setScenePos(item->scenePos());
    item->scene()->sendEvent(item, &e);
}

void setMode(MainWindow &w, int mode)
{
    w.modeCombo->setCurrentIndex(w.modeCombo->findData(mode));
}

class DialogWalkTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/data/nachweis.def"),
                                dir.path() + "/nachweis.def"));
        setActionsEditor(Window_Edit_Einwirkungen);
        setChecksEditor([] { return Window_Edit_Nachweise(nullptr); });
        previousBeamDialogs = setBeamDialogMakers({});
        installBeamDialogs();
    }
    void TearDown() override
    {
        w.reset();
        run.reset();
        setBeamDialogMakers(previousBeamDialogs);
        setActionsEditor({});
        setChecksEditor({});
        dropExampleChecks();
        WindowTest::TearDown();
    }

    // The example with a point support, a beam, a joint, an area load, a partial area load and a
    // point load (in the load case "Auflast", 11) added, calculated, with a print screen of the
    // contour view, a cut line and a stored view, its print list made and saved.
    void openCalculatedExample()
    {
        run = std::make_unique<ShippedExampleRun>(dir.path());
        w = open();
        w->resize(1400, 900);
        w->show();
        auto *support = new KOLP_POINTSUPPORT(1500, 1000, 1);
        meba95_data.pointSupports.append(support);
        w->addPointSupportItem(support);
        auto *beam = new KOLP_BEAM(1000, -1200, 1000, 0, 1, -99, nullptr);
        meba95_data.beams.append(beam);
        w->addBeamItem(beam);
        auto *area = new KOLP_AREALOAD(1, 0);
        area->loadCase = 11;
        ASSERT_NE(w->newAreaLoad(area, false), nullptr);
        auto *part = new KOLP_PARTLOAD(800, -1300, 400, 400, 0, 0, 1);
        part->loadCase = 11;
        ASSERT_NE(w->newPartLoad(part, false), nullptr);
        // A joint and a point load as the user makes them, through "Neue Fuge" and "Neue
        // Einzellast" with their dialogs (the first action's load case, "Auflast").
        queueClose(Close::Ok, [](QWidget *box) {
            for (const char *field : {"sb_xa", "sb_xe"})
                box->findChild<QSpinBox *>(QLatin1String(field))->setValue(1300);
        });
        ASSERT_FALSE(w->isWindowModified());
        w->fugeAct->trigger();
        ASSERT_EQ(meba95_data.joints.size(), 1);
        EXPECT_TRUE(w->isWindowModified());  // a new element is a change
        queueClose(Close::Ok, [](QWidget *box) {
            box->findChild<QSpinBox *>(QStringLiteral("sb_x"))->setValue(1700);
            box->findChild<QDoubleSpinBox *>(QStringLiteral("sb_fy"))->setValue(5.0);
        });
        w->singleLoadAct->trigger();
        ASSERT_EQ(meba95_data.singleLoads.size(), 1);
        ASSERT_EQ(meba95_data.singleLoads[0]->loadCase, 11);

        w->calcAct->trigger();
        ASSERT_TRUE(meba95_data.calc_state & 0x10);
        ASSERT_EQ(w->viewMode(), 1);
        // A print screen of the contour view, a horizontal cut line and a stored view.
        queueClose(Close::Ok);
        w->druScreenAreaAct->trigger();
        ASSERT_EQ(meba95_data.printScreens.size(), 1);
        queueClose(Close::Ok, [](QWidget *box) {
            box->findChild<QSpinBox *>(QStringLiteral("sb_y"))->setValue(-1000);
        });
        w->saveAct->trigger();
        w->cutLineAct->trigger();
        ASSERT_EQ(meba95_data.cutLines.size(), 1);
        EXPECT_TRUE(w->isWindowModified());  // a new cut line is a change
        EXPECT_TRUE(meba95_data.calc_state & 0x10);
        queueClose(Close::Ok);
        w->addViewAct->trigger();
        ASSERT_EQ(meba95_data.viewList.size(), 1);
        ASSERT_FALSE(previewedPrintList(*w).empty());
        // The screen's picture as a print start with a display leaves it (no picture can be
        // drawn without one).
        QFile picture(QString::fromLocal8Bit(druPictureNamePng(0, nullptr, meba95_data.printScreens[0]->id, -1)));
        if (!picture.exists()) {
            ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
            picture.write("\x89PNG picture of the print screen");
            picture.close();
        }
        w->saveAct->trigger();
        ASSERT_FALSE(w->isWindowModified());
        ASSERT_EQ(KVTScriptPending(), 0);
        files = folderFiles(dir.path());
        for (const QString &f : {fem_base_name + QStringLiteral(".fem"), fem_base_name + QStringLiteral(".net"),
                                 fem_base_name + QStringLiteral(".inp"), appbuf_file_name})
            ASSERT_TRUE(files.contains(QFileInfo(f).fileName())) << f.toStdString();
        ASSERT_TRUE(files.contains(QFileInfo(picture).fileName()));
        buffers = appResultList.size();
    }

    // Nothing changed: no "*", the results valid, their note not in the status line, the
    // results reachable again in the contour view, every file of the folder as saved.
    bool expectNothingChanged()
    {
        const int failures = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        EXPECT_EQ(KVTScriptPending(), 0);
        KVTScriptClear();
        EXPECT_FALSE(w->isWindowModified());
        EXPECT_TRUE(meba95_data.calc_state & 0x10);
        EXPECT_TRUE(meba95_data.calc_state & 0x02);
        EXPECT_FALSE(w->statusLabel->text().contains(resultsOutdatedText()));
        EXPECT_EQ(appResultList.size(), buffers);
        EXPECT_TRUE(w->modeCombo->isEnabled());
        setMode(*w, 1);
        EXPECT_EQ(w->viewMode(), 1);
        EXPECT_TRUE(w->ergMenu->isEnabled());
        const QMap<QString, QByteArray> now = folderFiles(dir.path());
        EXPECT_EQ(QStringList(now.keys()).join(QLatin1Char(' ')).toStdString(),
                  QStringList(files.keys()).join(QLatin1Char(' ')).toStdString());
        for (auto f = files.cbegin(); f != files.cend(); ++f)
            EXPECT_TRUE(now.value(f.key()) == f.value()) << f.key().toStdString();
        return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() == failures;
    }

    // The component folder put back to the files openCalculatedExample saved and the component
    // opened again with the results it saved (the calculation is not made again).
    void reopenCalculatedExample()
    {
        w.reset();
        run.reset();
        KVTScriptClear();
        dropExampleChecks();
        resetWindowProject();
        resetNewElementPlacement();
        for (const QString &name : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.path() + QLatin1Char('/') + name);
        run = std::make_unique<ShippedExampleRun>(dir.path());
        for (auto f = files.cbegin(); f != files.cend(); ++f) {
            QFile file(dir.path() + QLatin1Char('/') + f.key());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << f.key().toStdString();
            ASSERT_EQ(file.write(f.value()), f.value().size());
        }
        w = open();
        w->resize(1400, 900);
        w->show();
        ASSERT_FALSE(w->isWindowModified());
        ASSERT_TRUE(meba95_data.calc_state & 0x10);
        ASSERT_EQ(appResultList.size(), buffers);
    }

    std::unique_ptr<ShippedExampleRun> run;
    std::unique_ptr<MainWindow> w;
    QMap<QString, QByteArray> files;
    size_t buffers = 0;
    BeamDialogMakers previousBeamDialogs;
};

// The rows are looked up anew for each dialog: a dialog that fails the test is followed by a
// fresh component.
using Row = std::function<QStandardItem *(MainWindow &)>;

Row firstChild(KOLP_TreeItem *MainWindow::*group)
{
    return [group](MainWindow &m) { return (m.*group)->child(0); };
}

Row firstLoad(int type)
{
    return [type](MainWindow &m) { return firstRowOfType(m.gesamteBelastungItem, type); };
}

const Row wallRow = [](MainWindow &m) -> QStandardItem * { return m.wallTreeItem; };
const Row openingRow = firstChild(&MainWindow::lochGroup);
const Row beamRow = firstChild(&MainWindow::beamGroup);
const Row lineSupportRow = firstChild(&MainWindow::lineSupportGroup);
const Row pointSupportRow = firstChild(&MainWindow::pointSupportGroup);
const Row jointRow = firstChild(&MainWindow::fugeGroup);
const Row detailPointRow = firstChild(&MainWindow::detailAreaGroup);
const Row areaLoadRow = firstLoad(AreaLoadItemType);
const Row partLoadRow = firstLoad(PartLoadItemType);
const Row lineLoadRow = firstLoad(LineLoadItemType);
const Row singleLoadRow = firstLoad(SingleLoadItemType);

// A double click of the user on a cell of a table.
void doubleClickCell(QTableWidget *table, int row, int column)
{
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->item(row, column), nullptr);
    const QPoint at = table->visualItemRect(table->item(row, column)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// A scene item selected alone (the commands on the selection act on it).
void selectAlone(MainWindow &m, const Row &row)
{
    m.scene->clearSelection();
    sceneItemOf(row(m))->setSelected(true);
}

using Change = std::function<void(QWidget *)>;
using Open = std::function<void(MainWindow &)>;
// Opens a dialog whose closing (with its change) was queued: how, then the change.
using DialogRun = std::function<void(MainWindow &, Close, const Change &, const char *picture)>;

DialogRun plainDialog(Open open)
{
    return [open](MainWindow &m, Close how, const Change &change, const char *picture) {
        queueClose(how, change, picture);
        open(m);
    };
}
DialogRun action(QAction *MainWindow::*a)
{
    return plainDialog([a](MainWindow &m) { (m.*a)->trigger(); });
}
DialogRun systemTreeRow(Row row)
{
    return plainDialog([row](MainWindow &m) { doubleClickRow(m.treeSystem, row(m)); });
}
DialogRun loadTreeRow(Row row)
{
    return plainDialog([row](MainWindow &m) { doubleClickRow(m.treeEin, row(m)); });
}
DialogRun sceneItem(Row row)
{
    return plainDialog([row](MainWindow &m) { doubleClickItem(sceneItemOf(row(m))); });
}
// "Bearbeiten" of the system tree's context menu on the row.
DialogRun treeEdit(Row row)
{
    return plainDialog([row](MainWindow &m) {
        m.treeEditAct->setData(QVariant::fromValue(QModelIndex(row(m)->index())));
        m.treeEditAct->trigger();
    });
}
// A command on the selected scene item.
DialogRun onSelected(Row row, QAction *MainWindow::*a)
{
    return plainDialog([row, a](MainWindow &m) {
        selectAlone(m, row);
        (m.*a)->trigger();
        m.scene->clearSelection();
    });
}
// "Druckeinstellungen", in it a double click on the print screen's row: the screen's dialog
// (with the change) is closed first, then the print settings.
DialogRun printScreenInPrintSettings()
{
    return [](MainWindow &m, Close how, const Change &change, const char *picture) {
        queueClose(how, [](QWidget *box) {
            auto *table = box->findChild<QTableWidget *>(QStringLiteral("tblDruScreen"));
            auto *pages = box->findChild<QTabWidget *>();
            for (int i = 0; table && pages && i < pages->count(); ++i)
                if (pages->widget(i)->isAncestorOf(table))
                    pages->setCurrentIndex(i);
            ASSERT_NE(table, nullptr);
            // The table's signal of a double click on the row's source cell.
            emit table->cellDoubleClicked(0, 1);
        });
        queueClose(how, change, picture);
        m.druckEinstellungenAct->trigger();
    };
}
// The toolbox: "Anwenden" with what it shows (no shift entered), then OK.
DialogRun toolboxApplied(Row row)
{
    return [row](MainWindow &m, Close how, const Change &change, const char *picture) {
        queueClose(how, [change](QWidget *box) {
            if (change)
                change(box);
            box->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Apply)->click();
        }, picture);
        selectAlone(m, row);
        m.toolBoxAct->trigger();
        m.scene->clearSelection();
    };
}
// A property-sheet editor ("Einwirkungsverwaltung", "Nachweisverwaltung"): its tick.
DialogRun sheet(Open open, int (*button)(int), int tick)
{
    return [open, button, tick](MainWindow &m, Close, const Change &, const char *) {
        runDialog({[button, tick] { clickControl(button(tick)); }}, [&m, open] { open(m); });
    };
}

struct Walk {
    const char *name;
    int mode;        // 0 "System" (the scene and the input menus), 1 the contour view
    DialogRun run;
    bool sheetOnly;  // a property sheet: its tick, no Return
    const char *picture;
};

TEST_F(DialogWalkTest, AnOkWithoutAChangeChangesNothingInAnyDialog)
{
    openCalculatedExample();
    if (HasFatalFailure())
        return;
    const Open actionsTree = [](MainWindow &m) { doubleClickRow(m.treeEin, m.gesamteBelastungItem); };
    const Open checksTree = [](MainWindow &m) {
        doubleClickRow(m.treeNachw, m.nachwRoot);
    };
    const Walk walks[] = {
        {"Nachweiseinstellungen", 0, action(&MainWindow::dinEinstellungenAct), false, "walk_nachweiseinstellungen.png"},
        {"Nachweiseinstellungen Stab", 0, onSelected(beamRow, &MainWindow::dinEinstellungenAct), false, nullptr},
        {"Wandeinstellungen", 0, action(&MainWindow::wandAct), false, nullptr},
        {"Einwirkungsverwaltung", 0, sheet([](MainWindow &m) { m.einwirkungenAct->trigger(); }, Einw_Dialog_Button, EINW_BTN_FINISH), true, nullptr},
        {"Nachweisverwaltung", 0, sheet([](MainWindow &m) { m.nachweiseAct->trigger(); }, Nchw_Dialog_Button, NCHW_BTN_ENDE), true, nullptr},
        {"Verschieben/Verdrehen", 0, onSelected(pointSupportRow, &MainWindow::toolBoxAct), false, nullptr},
        {"Verschieben/Verdrehen: Anwenden", 0, toolboxApplied(pointSupportRow), false, nullptr},
        {"Bildschirmeinstellungen", 1, action(&MainWindow::gridEinstellungenAct), false, nullptr},
        {"Druckeinstellungen", 1, action(&MainWindow::druckEinstellungenAct), false, nullptr},
        {"Druckeinstellungen: Druckgrafik", 1, printScreenInPrintSettings(), false, nullptr},
        {"Ansicht laden", 1, action(&MainWindow::viewSettingsAct), false, nullptr},
        {"Schnitttabelle: Schnittlinie", 1, plainDialog([](MainWindow &m) { doubleClickCell(m.cutLineTable, 0, 0); }), false, nullptr},
        {"Baum: Wand", 1, systemTreeRow(wallRow), false, nullptr},
        {"Baum: \u00d6ffnung", 1, systemTreeRow(openingRow), false, "walk_oeffnung.png"},
        {"Baum: Stab", 1, systemTreeRow(beamRow), false, nullptr},
        {"Baum: Linienlager", 1, systemTreeRow(lineSupportRow), false, nullptr},
        {"Baum: Punktlager", 1, systemTreeRow(pointSupportRow), false, nullptr},
        {"Baum: Fuge", 1, systemTreeRow(jointRow), false, nullptr},
        {"Baum: Gesamte Belastung", 1, sheet(actionsTree, Einw_Dialog_Button, EINW_BTN_FINISH), true, nullptr},
        {"Baum: Fl\u00e4chenlast", 1, loadTreeRow(areaLoadRow), false, nullptr},
        {"Baum: Teilfl\u00e4chenlast", 1, loadTreeRow(partLoadRow), false, nullptr},
        {"Baum: Linienlast", 1, loadTreeRow(lineLoadRow), false, nullptr},
        {"Baum: Einzellast", 1, loadTreeRow(singleLoadRow), false, nullptr},
        {"Baum: Nachweise", 1, sheet(checksTree, Nchw_Dialog_Button, NCHW_BTN_ENDE), true, nullptr},
        {"Bearbeiten: Wand", 0, treeEdit(wallRow), false, nullptr},
        {"Bearbeiten: \u00d6ffnung", 0, treeEdit(openingRow), false, nullptr},
        {"Bearbeiten: Fuge", 0, treeEdit(jointRow), false, nullptr},
        {"Szene: Wand", 0, plainDialog([](MainWindow &m) { doubleClickItem(m.wallItem); }), false, nullptr},
        {"Szene: \u00d6ffnung", 0, sceneItem(openingRow), false, nullptr},
        {"Szene: Stab", 0, sceneItem(beamRow), false, nullptr},
        {"Szene: Linienlager", 0, sceneItem(lineSupportRow), false, nullptr},
        {"Szene: Punktlager", 0, sceneItem(pointSupportRow), false, nullptr},
        {"Szene: Fuge", 0, sceneItem(jointRow), false, nullptr},
        {"Szene: Detailnachweispunkt", 0, sceneItem(detailPointRow), false, nullptr},
        {"Szene: Fl\u00e4chenlast", 0, sceneItem(areaLoadRow), false, nullptr},
        {"Szene: Teilfl\u00e4chenlast", 0, sceneItem(partLoadRow), false, nullptr},
        {"Szene: Linienlast", 0, sceneItem(lineLoadRow), false, nullptr},
        {"Szene: Einzellast", 0, sceneItem(singleLoadRow), false, nullptr},
    };
    std::vector<std::string> changed;
    for (const Close how : {Close::Ok, Close::Return}) {
        for (const Walk &c : walks) {
            if (c.sheetOnly && how == Close::Return)
                continue;
            const std::string name = std::string(c.name) + (how == Close::Ok ? " (OK)" : " (Return)");
            SCOPED_TRACE(name);
            setMode(*w, c.mode);
            c.run(*w, how, {}, how == Close::Ok ? c.picture : nullptr);
            if (!expectNothingChanged()) {
                changed.push_back(name);
                reopenCalculatedExample();
                if (HasFatalFailure())
                    return;
            }
        }
    }
    EXPECT_TRUE(changed.empty()) << ::testing::PrintToString(changed);
}

// A changed value still counts, one of each kind of dialog: an input change marks "*" and drops
// the results; a change of a cut line, a stored view or a print screen marks "*" and keeps them.
TEST_F(DialogWalkTest, AChangedValueIsStillAChange)
{
    openCalculatedExample();
    if (HasFatalFailure())
        return;
    auto text = [](const char *field, const QString &value) {
        return Change([field, value](QWidget *box) {
            auto *line = box->findChild<QLineEdit *>(QLatin1String(field));
            ASSERT_NE(line, nullptr) << field;
            line->setText(value);
        });
    };
    auto number = [](const char *field, int step) {
        return Change([field, step](QWidget *box) {
            auto *spin = box->findChild<QSpinBox *>(QLatin1String(field));
            ASSERT_NE(spin, nullptr) << field;
            spin->setValue(spin->value() + step);
        });
    };
    const Change renameView = [](QWidget *box) {
        auto *table = box->findChild<QTableWidget *>(QStringLiteral("tblViewSettings"));
        ASSERT_NE(table, nullptr);
        table->item(0, 0)->setText(QStringLiteral("Ansicht neu"));
    };
    struct Case {
        const char *name;
        int mode;
        DialogRun run;
        Change change;
        bool dropsResults;
    };
    const Case cases[] = {
        {"\u00d6ffnung", 0, sceneItem(openingRow), text("le_name", "T\u00fcr"), true},
        {"Linienlast", 1, loadTreeRow(lineLoadRow), text("le_name", "Auflast oben"), true},
        {"Nachweiseinstellungen", 0, action(&MainWindow::dinEinstellungenAct), number("sb_brnd_time", 30), true},
        {"Nachweiseinstellungen Stab", 0, onSelected(beamRow, &MainWindow::dinEinstellungenAct), number("sb_brnd_time", 30), true},
        {"Verschieben/Verdrehen: Anwenden", 0, toolboxApplied(pointSupportRow), number("sb_dx", 100), true},
        {"Schnittlinie", 1, plainDialog([](MainWindow &m) { doubleClickCell(m.cutLineTable, 0, 0); }), text("le_name", "Schnitt oben"), false},
        {"Ansicht laden", 1, action(&MainWindow::viewSettingsAct), renameView, false},
        {"Druckgrafik", 1, printScreenInPrintSettings(), text("leUber1", "Konturen neu"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setMode(*w, c.mode);
        c.run(*w, Close::Ok, c.change, nullptr);
        EXPECT_EQ(KVTScriptPending(), 0);
        EXPECT_TRUE(w->isWindowModified());
        EXPECT_EQ(!(meba95_data.calc_state & 0x10), c.dropsResults);
        EXPECT_EQ(w->statusLabel->text().contains(resultsOutdatedText()), c.dropsResults);
        reopenCalculatedExample();
        if (HasFatalFailure())
            return;
    }
}

}  // namespace dialogwalk
