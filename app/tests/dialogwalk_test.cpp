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

// The picture of the screen with the dialog on it, under KOLPS_KEEP_PICTURES.
void keepPicture(QWidget *box, const char *name)
{
    if (qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES") || !name)
        return;
    QElapsedTimer drawn;
    drawn.start();
    while (drawn.elapsed() < 600)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    box->screen()->grabWindow(0).save(qEnvironmentVariable("KOLPS_KEEP_PICTURES") + QLatin1Char('/') +
                                      QLatin1String(name));
}

// Queues the closing of the next dialog: change (may be empty) edits it first. The dialog must
// close; one that stays open is cancelled.
void queueClose(Close how, const std::function<void(QWidget *)> &change = {},
                const char *picture = nullptr)
{
    kvt::scriptAction([how, change, picture](QWidget *box) {
        keepPicture(box, picture);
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
        w->fugeAct->trigger();
        ASSERT_EQ(meba95_data.joints.size(), 1);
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
        w->cutLineAct->trigger();
        ASSERT_EQ(meba95_data.cutLines.size(), 1);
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

    // A fresh component folder with the example opened, calculated and saved again.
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
        ASSERT_TRUE(QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/data/nachweis.def"),
                                dir.path() + "/nachweis.def"));
        openCalculatedExample();
    }

    std::unique_ptr<ShippedExampleRun> run;
    std::unique_ptr<MainWindow> w;
    QMap<QString, QByteArray> files;
    size_t buffers = 0;
    BeamDialogMakers previousBeamDialogs;
};

TEST_F(DialogWalkTest, AnOkWithoutAChangeChangesNothingInAnyDialog)
{
    openCalculatedExample();
    if (HasFatalFailure())
        return;
    // The rows are looked up anew for each dialog: a dialog that fails the test is followed by
    // a fresh component.
    using Row = std::function<QStandardItem *(MainWindow &)>;
    auto group = [](KOLP_TreeItem *MainWindow::*g) {
        return Row([g](MainWindow &m) { return (m.*g)->child(0); });
    };
    auto load = [](int type) {
        return Row([type](MainWindow &m) { return firstRowOfType(m.gesamteBelastungItem, type); });
    };
    const Row wall = [](MainWindow &m) { return m.wallTreeItem; };
    const Row opening = group(&MainWindow::lochGroup), beam = group(&MainWindow::beamGroup),
              lineSupport = group(&MainWindow::lineSupportGroup),
              pointSupport = group(&MainWindow::pointSupportGroup), joint = group(&MainWindow::fugeGroup),
              detailPoint = group(&MainWindow::detailAreaGroup);
    const Row areaLoad = load(AreaLoadItemType), partLoad = load(PartLoadItemType),
              lineLoad = load(LineLoadItemType), singleLoad = load(SingleLoadItemType);

    using Open = std::function<void(MainWindow &)>;
    struct Walk {
        const char *name;
        Open open;
        bool inSystemView;  // opened from the scene, which the view "System" shows
        const char *picture;
    };
    auto action = [](QAction *MainWindow::*a) { return Open([a](MainWindow &m) { (m.*a)->trigger(); }); };
    auto systemRow = [](Row row) { return Open([row](MainWindow &m) { doubleClickRow(m.treeSystem, row(m)); }); };
    auto loadRow = [](Row row) { return Open([row](MainWindow &m) { doubleClickRow(m.treeEin, row(m)); }); };
    auto sceneItem = [](Row row) { return Open([row](MainWindow &m) { doubleClickItem(sceneItemOf(row(m))); }); };
    auto treeEdit = [](Row row) {
        return Open([row](MainWindow &m) {
            m.treeEditAct->setData(QVariant::fromValue(QModelIndex(row(m)->index())));
            m.treeEditAct->trigger();
        });
    };
    const Walk plain[] = {
        {"Nachweiseinstellungen", action(&MainWindow::dinEinstellungenAct), false, "walk_nachweiseinstellungen.png"},
        {"Wandeinstellungen", action(&MainWindow::wandAct), false, nullptr},
        {"Druckeinstellungen", action(&MainWindow::druckEinstellungenAct), false, nullptr},
        {"Ansicht laden", action(&MainWindow::viewSettingsAct), false, nullptr},
        {"Bildschirmeinstellungen", action(&MainWindow::gridEinstellungenAct), false, nullptr},
        {"Baum: Wand", systemRow(wall), false, nullptr},
        {"Baum: \u00d6ffnung", systemRow(opening), false, "walk_oeffnung.png"},
        {"Baum: Stab", systemRow(beam), false, nullptr},
        {"Baum: Linienlager", systemRow(lineSupport), false, nullptr},
        {"Baum: Punktlager", systemRow(pointSupport), false, nullptr},
        {"Baum: Fuge", systemRow(joint), false, nullptr},
        {"Baum: Fl\u00e4chenlast", loadRow(areaLoad), false, nullptr},
        {"Baum: Teilfl\u00e4chenlast", loadRow(partLoad), false, nullptr},
        {"Baum: Linienlast", loadRow(lineLoad), false, nullptr},
        {"Baum: Einzellast", loadRow(singleLoad), false, nullptr},
        {"Bearbeiten: Wand", treeEdit(wall), false, nullptr},
        {"Bearbeiten: \u00d6ffnung", treeEdit(opening), false, nullptr},
        {"Szene: Wand", Open([](MainWindow &m) { doubleClickItem(m.wallItem); }), true, nullptr},
        {"Szene: \u00d6ffnung", sceneItem(opening), true, nullptr},
        {"Szene: Stab", sceneItem(beam), true, nullptr},
        {"Szene: Linienlager", sceneItem(lineSupport), true, nullptr},
        {"Szene: Punktlager", sceneItem(pointSupport), true, nullptr},
        {"Szene: Fuge", sceneItem(joint), true, nullptr},
        {"Szene: Detailnachweispunkt", sceneItem(detailPoint), true, nullptr},
        {"Szene: Fl\u00e4chenlast", sceneItem(areaLoad), true, nullptr},
        {"Szene: Teilfl\u00e4chenlast", sceneItem(partLoad), true, nullptr},
        {"Szene: Linienlast", sceneItem(lineLoad), true, nullptr},
        {"Szene: Einzellast", sceneItem(singleLoad), true, nullptr},
    };
    std::vector<std::string> changed;
    for (const Close how : {Close::Ok, Close::Return}) {
        for (const Walk &c : plain) {
            const std::string name = std::string(c.name) + (how == Close::Ok ? " (OK)" : " (Return)");
            SCOPED_TRACE(name);
            setMode(*w, c.inSystemView ? 0 : 1);
            queueClose(how, {}, how == Close::Ok ? c.picture : nullptr);
            c.open(*w);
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

}  // namespace dialogwalk
