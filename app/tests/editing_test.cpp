// The editing commands of the main window: new elements from the actions, the settings dialog
// and drawing order of a tree row, the actions and checks editors with their tree rebuilds.
#include "app/tests/windowfixture.h"

#include "app/editorsseam.h"
#include "app/startup.h"
#include "editor/elementitem.h"
#include "editor/graphicsscene.h"
#include "editor/linesupportitemdialog.h"
#include "editor/pointsupportitemdialog.h"
#include "model/kolploads.h"
#include "model/kolptreeitem.h"
#include "nachweise/nchwedit.h"
#include "nachweise/nchweinst.h"
#include "nachweise/nchwverwaltung.h"
#include "orvoextr/einwirkung/einwdialog.h"
#include "orvoextr/einwirkung/einwtree.h"
#include "orvoextr/einwirkung/lastschema.h"
#include "platform/orvogrft/treeview.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxinput.h"
#include "platform/orvowin/px/pxwindow.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "testdata/support/keptpictures.h"
#include "testdata/support/sheetsteps.h"

#include <cstdlib>
#include <QAction>
#include <QFile>
#include <QGraphicsItem>
#include <QStandardItemModel>
#include <QTreeView>

namespace {

// Triggers the context-menu action for the row.
void triggerOn(QAction *action, QStandardItem *row)
{
    action->setData(QVariant::fromValue(row->index()));
    action->trigger();
}

// A click at the screen point.
void clickScreenPoint(QPoint c)
{
    KVTPostMouse(KVT_LEFT_DOWN, c.x(), c.y());
    KVTPostMouse(KVT_LEFT_UP, c.x(), c.y());
}

// The current comment sheet's picture button k (0 "abbrechen", 2 "bestätigen"), or for k < 0 a
// point inside its text editor (the view area from 5, 34 inside the sheet).
QPoint commentSheetPoint(int k)
{
    const QRect r = Prop_Sheet_Window()->screenRect();
    const int width = r.width() - 10;
    return k < 0 ? r.topLeft() + QPoint(5 + 100, 34 + 100)
                 : r.topLeft() + QPoint(5 + width - 120 + 40 * k + 18, 34 + 15 + 18);
}

// Installs the editors' fakes for the life of a test.
struct EditorsInstalled {
    EditorsInstalled(int *actionsCalls, int actionsAnswer, int *checksCalls, int checksAnswer)
    {
        setActionsEditor([=] {
            ++*actionsCalls;
            return actionsAnswer;
        });
        setChecksEditor([=] {
            ++*checksCalls;
            return checksAnswer;
        });
    }
    ~EditorsInstalled()
    {
        setActionsEditor({});
        setChecksEditor({});
    }
};

} // namespace

class EditingTest : public WindowTest {
protected:
    // "Einwirkungsverwaltung" with one step of steps each time its sheet waits for input;
    // returns how many steps ran.
    static size_t runActionsEditorSteps(MainWindow *w, const std::vector<std::function<void()>> &steps)
    {
        size_t next = 0;
        KVTSetIdleScript([&] {
            if (next < steps.size())
                steps[next++]();
        });
        w->ACTEDITirkungen();
        KVTSetIdleScript({});
        return next;
    }

    // "Einwirkungsverwaltung" with a click on the tree's third row (a load case), its
    // "benutzerdefinierte Anmerkungen" button, what inComment does in the comment sheet, then
    // "Bearbeitung beenden". usable: the button was usable; title: the comment sheet's title.
    void runLoadCaseCommentDialog(MainWindow *w, const std::function<void()> &inComment, bool *usable,
                                  std::string *title)
    {
        auto button = [](int code) {
            QWidget *b = Prop_Sheet_Control_Widget(Einw_Dialog_Button(code));
            return b ? Prop_Sheet_Window()->screenRect().topLeft() + b->mapTo(b->window(), b->rect().center())
                     : QPoint();
        };
        std::vector<std::function<void()>> steps = {
            [&] {
                *usable = false;
                // the tree's click is handled by the dialog's own wait
                for (int row = 0; row < 4; ++row) {
                    int x = 0, y = 0;
                    if (!treeViewRowRects(Einw_Editor().tree, row, &x, &y, nullptr, nullptr))
                        break;
                    if (row == 2)
                        clickScreenPoint(QPoint(x, y));
                }
            },
            [&] {
                *usable = Einw_Editor().pageLastfall &&
                          ActivState_of_Button_PS(Einw_Dialog_Button(EINW_BTN_NOTES)) == 1;
                keepPicture(Prop_Sheet_Window()->grab(), "actionsdialog-loadcase.png");
                clickScreenPoint(button(EINW_BTN_NOTES));
            },
            [&] {
                *title = Prop_Sheet_Window() ? Prop_Sheet_Window()->windowTitle().toStdString() : "";
                inComment();
            },
            [&] { clickScreenPoint(button(EINW_BTN_FINISH)); }};
        EXPECT_EQ(runActionsEditorSteps(w, steps), steps.size());
    }
    // An opening, a point support, an action with load case 11 and a single load in it.
    void writeEditingProject()
    {
        writeProject([] {
            MEBA95_DATA &d = meba95_data;
            d.wall.width = 4000.0;
            d.wall.height = 2800.0;
            d.openings << new KOLP_LOCH(-1500.0, -1000.0, 600.0, 400.0, 1);
            d.pointSupports << new KOLP_POINTSUPPORT(0.0, 500.0, 1);
            setSelfWeightAction();
            auto *load = new KOLP_SINGLELOAD(100.0, 100.0, 1);
            load->loadCase = 11;
            d.singleLoads << load;
        });
    }
};

TEST_F(EditingTest, NewElementActionsAndTheEditCommandOpenTheKindsDialog)
{
    writeEditingProject();
    auto w = open();
    // "Neues Linienlager": its dialog, rejected, leaves nothing.
    bool lineDialog = false;
    kvt::scriptAction([&lineDialog](QWidget *box) {
        lineDialog = qobject_cast<LineSupportItemDialog *>(box) != nullptr;
        return 0;
    });
    w->lineSupportAct->trigger();
    EXPECT_TRUE(lineDialog);
    EXPECT_TRUE(meba95_data.lineSupports.isEmpty());
    // Not sent by an action: nothing.
    KVTScriptAnswer(1);
    w->editAddItem();
    w->editItem();
    EXPECT_EQ(KVTScriptPending(), 1);
    KVTScriptClear();

    // "Bearbeiten" on a point support opens its dialog; on a group or a detail point nothing.
    bool pointDialog = false;
    kvt::scriptAction([&pointDialog](QWidget *box) {
        pointDialog = qobject_cast<PointSupportItemDialog *>(box) != nullptr;
        return 0;
    });
    triggerOn(w->treeEditAct, w->pointSupportGroup->child(0));
    EXPECT_TRUE(pointDialog);
    auto *point = new DetailPunkt(nullptr, QStringLiteral("Punkt 1"), 0, 1, 0.0, 0.0, 0.0);
    meba95_data.detailPoints << point;
    KOLP_TreeItem *pointNode = w->addDetailPointAreaItem(point);
    KVTScriptAnswer(1);
    triggerOn(w->treeEditAct, pointNode);
    triggerOn(w->treeEditAct, w->lochGroup);
    EXPECT_EQ(KVTScriptPending(), 1);
}

TEST_F(EditingTest, DrawingOrderStepsByATenthAndLeavesJoints)
{
    writeEditingProject();
    auto w = open();
    QStandardItem *opening = w->lochGroup->child(0);
    triggerOn(w->treeFrontAct, opening);
    const double first = sceneItemOf(opening)->zValue();
    // A joint row: the value steps on, the joint keeps its z.
    auto *joint = new KOLP_TreeItem(QStringLiteral("Fuge 1"), FugeItemType);
    w->fugeGroup->appendRow(joint);
    triggerOn(w->treeFrontAct, joint);
    triggerOn(w->treeFrontAct, opening);
    EXPECT_NEAR(sceneItemOf(opening)->zValue() - first, 0.2, 1e-12);

    QStandardItem *support = w->pointSupportGroup->child(0);
    triggerOn(w->treeBackAct, support);
    const double back = sceneItemOf(support)->zValue();
    EXPECT_LT(back, 0.0);
    triggerOn(w->treeBackAct, w->pointSupportGroup);  // a group: the value steps on only
    triggerOn(w->treeBackAct, support);
    EXPECT_NEAR(sceneItemOf(support)->zValue() - back, -0.2, 1e-12);
}

TEST_F(EditingTest, ActionsEditorRebuildsTheTreeOnlyWhenTakenOver)
{
    writeEditingProject();
    auto w = open();
    int actions = 0, checks = 0;
    QStandardItemModel *model = w->einModel;
    QStandardItem *load = w->gesamteBelastungItem->child(0)->child(0)->child(0);
    ASSERT_NE(load, nullptr);
    ASSERT_EQ(load->data(TypeRole).toInt(), int(SingleLoadItemType));
    {
        EditorsInstalled editors(&actions, 0, &checks, 0);
        meba95_data.calc_state = 0x10;
        w->ACTEDITirkungen();
        EXPECT_EQ(actions, 1);
        EXPECT_EQ(w->einModel, model);
        EXPECT_EQ(meba95_data.calc_state, 0x10);
    }
    EditorsInstalled editors(&actions, 1, &checks, 1);
    // From the double click: the tree is rebuilt while the view's signals are blocked, so the
    // load keeps its visibility until the next click.
    QGraphicsItem *loadItem = sceneItemOf(load);
    loadItem->setVisible(false);
    w->TreeEin_doubleclick(w->gesamteBelastungItem->index());
    EXPECT_EQ(actions, 2);
    EXPECT_NE(w->einModel, model);
    QStandardItem *lc = w->gesamteBelastungItem->child(0)->child(0);
    ASSERT_EQ(lc->rowCount(), 1);
    EXPECT_EQ(sceneItemOf(lc->child(0)), loadItem);
    EXPECT_EQ(meba95_data.singleLoads.size(), 1);
    EXPECT_FALSE(loadItem->isVisible());
    EXPECT_EQ(meba95_data.calc_state & 0x10, 0);
    EXPECT_TRUE(w->isWindowModified());
    w->TreeEin_click(w->gesamteBelastungItem->index());
    EXPECT_TRUE(loadItem->isVisible());

    // The checks editor: a new checks model (the group made when missing).
    if (Global_NachweisGruppe)
        Free_NachweisGruppe(Global_NachweisGruppe);
    Global_NachweisGruppe = nullptr;
    QStandardItemModel *checksModel = w->nachwModel;
    meba95_data.calc_state = 0x10 | 0x04;
    w->EditNachweise();
    EXPECT_EQ(checks, 1);
    EXPECT_NE(Global_NachweisGruppe, nullptr);
    EXPECT_NE(w->nachwModel, checksModel);
    EXPECT_EQ(w->treeNachw->model(), w->nachwModel);
    EXPECT_EQ(meba95_data.calc_state, 0x04);  // the load-case results stay
    Free_NachweisGruppe(Global_NachweisGruppe);
    Global_NachweisGruppe = nullptr;
}

// "Einwirkungsverwaltung" with the program's actions editor: the dialog with the record of the
// editing entry; its "Bearbeitung beenden" carries a renamed action back into the model (same
// record, its load still attached), its "Bearbeitung abbrechen" changes nothing.
TEST_F(EditingTest, ActionsDialogEditsTheModelThroughTheExchangeFile)
{
    writeEditingProject();
    auto w = open();
    setActionsEditor(Window_Edit_Einwirkungen);
    // The exchange file lies among the window's working files, never beside the saved file.
    const QString exchange = component_base + QStringLiteral("ZMRA.TMP");
    Einwirkung *action = Get_EinwirkungsGruppe_Einwirkung(Global_EinwirkungsGruppe, 0);
    ASSERT_NE(action, nullptr);
    const int id = action->head.ID;
    auto press = [](int code) {
        QWidget *b = Prop_Sheet_Control_Widget(Einw_Dialog_Button(code));
        ASSERT_NE(b, nullptr);
        const QPoint c = Prop_Sheet_Window()->screenRect().topLeft() + b->mapTo(b->window(), b->rect().center());
        KVTPostMouse(KVT_LEFT_DOWN, c.x(), c.y());
        KVTPostMouse(KVT_LEFT_UP, c.x(), c.y());
    };
    auto runWith = [&](std::function<void()> step) {
        bool ran = false;
        KVTSetIdleScript([&] {
            if (!ran) {
                ran = true;
                step();
            }
        });
        w->ACTEDITirkungen();
        KVTSetIdleScript({});
        EXPECT_TRUE(ran);
    };

    w->setWindowModified(false);
    QStandardItemModel *model = w->einModel;
    runWith([&] {
        EXPECT_EQ(Prop_Sheet_Window()->screenRect().size(), QSize(630, 530));
        EXPECT_TRUE(QFile::exists(exchange));
        EXPECT_FALSE(QFile::exists(base + QStringLiteral("ZMRA.TMP")));
        EXPECT_EQ(ActivState_of_Button_PS(Einw_Dialog_Button(EINW_BTN_IMPERFEKTION)), -1);
        // The "eye" (display standard of the action attributes) is greyed: the program
        // offers one standard only, so there is nothing to choose.
        EXPECT_EQ(ActivState_of_Button_PS(Einw_Dialog_Button(EINW_BTN_VIEW)), -1);
        keepPicture(Prop_Sheet_Window()->grab(), "actionsdialog.png");
        std::snprintf(Einw_Editor().einwirkungen.first->name, 28, "%-24s", "Neuer Name");
        press(EINW_BTN_CANCEL);
    });
    EXPECT_EQ(w->einModel, model);
    EXPECT_STREQ(action->head.name, "Eigengewicht");
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_FALSE(QFile::exists(exchange));

    runWith([&] {
        std::snprintf(Einw_Editor().einwirkungen.first->name, 28, "%-24s", "Neuer Name");
        press(EINW_BTN_FINISH);
    });
    EXPECT_FALSE(QFile::exists(exchange));
    ASSERT_EQ(Get_EinwirkungsGruppe_Einwirkung(Global_EinwirkungsGruppe, 0), action);
    EXPECT_EQ(action->head.ID, id);
    EXPECT_STREQ(action->head.name, "Neuer Name");
    EXPECT_NE(w->einModel, model);
    EXPECT_TRUE(w->isWindowModified());
    QStandardItem *lc = w->gesamteBelastungItem->child(0)->child(0);
    ASSERT_NE(lc, nullptr);
    EXPECT_EQ(lc->rowCount(), 1) << "the load stays in its load case";
    setActionsEditor({});
}

// A comment on a load case as the user gives it: the program's start-up makes the actions
// dialog's "benutzerdefinierte Anmerkungen" usable on a load case (and the checks dialog's);
// the comment typed there with a line break and confirmed reaches the model, marks the component
// and goes through the data file and back. Opening the comment again and leaving it with Esc, or
// confirming it unchanged, changes neither the component nor its data file.
TEST_F(EditingTest, LoadCaseCommentThroughTheDialogsAndTheDataFile)
{
    writeEditingProject();
    auto w = open();
    installEditorsAndCalculation();
    EXPECT_EQ(Einw_Editor().commentFlags[0], 1);
    EXPECT_EQ(Einw_Editor().commentFlags[2], 1);
    Nachweis_Settings settings{};
    Get_Nachweis_Settings(&settings);
    EXPECT_EQ(settings.kommentar, 1);
    std::string title;
    bool usable = false;
    auto runDialog = [&](std::function<void()> inComment) {
        runLoadCaseCommentDialog(w.get(), inComment, &usable, &title);
    };

    auto dataFile = [] {
        QFile f(data_file_name);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<missing>");
    };
    ASSERT_TRUE(w->fileSave());
    w->setWindowModified(false);
    runDialog([&] {
        clickScreenPoint(commentSheetPoint(-1));
        for (const char *p = "Zeile 1\nZeile 2 \204"; *p; ++p)
            KVTPostKey(*p == '\n' ? 13 : static_cast<unsigned char>(*p));
        clickScreenPoint(commentSheetPoint(2));
    });
    EXPECT_TRUE(usable);
    EXPECT_EQ(title, "Anmerkungen zum Lastfall 1: LF1");
    Lastfall *lc = Get_Lastfall(Global_EinwirkungsGruppe, 0);
    ASSERT_NE(lc, nullptr);
    EXPECT_STREQ(lc->head.text, "Zeile 1\nZeile 2 \204");
    EXPECT_TRUE(w->isWindowModified());
    // The first save marks the state saved, which the file keeps: the second is the one to
    // compare with.
    ASSERT_TRUE(w->fileSave());
    ASSERT_TRUE(w->fileSave());
    const std::string saved = dataFile();
    EXPECT_NE(saved.find("TXB17\n\256Zeile 1\001Zeile 2 \204\257\n#EOC\n"), std::string::npos);

    // Esc in the comment sheet, and an unchanged confirmation: nothing changes.
    for (int k : {-1, 2}) {
        w->setWindowModified(false);
        runDialog([&] {
            if (k < 0) {
                keepPicture(Prop_Sheet_Window()->grab(), "loadcasecomment.png");
                KVTPostKey(27);
            }
            else {
                clickScreenPoint(commentSheetPoint(k));
            }
        });
        EXPECT_FALSE(w->isWindowModified()) << k;
        ASSERT_TRUE(w->fileSave());
        EXPECT_EQ(dataFile(), saved) << k;
    }

    // The data file read anew gives the comment back.
    w.reset();
    resetWindowProject();
    auto again = open();
    Lastfall *back = Get_Lastfall(Global_EinwirkungsGruppe, 0);
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back->head.text, "Zeile 1\nZeile 2 \204");
    Set_Einw_Comment_Flags(0, 0, 0, 0);
    Set_Nachweis_Comment_Switch(0);
    setActionsEditor({});
    setChecksEditor({});
}

// A comment made in the actions editor on the shipped example (a check "Tragfähigkeit" that
// follows its actions) changes the actions' notes only: the checks are not generated anew, and
// their block in the data file stays byte for byte as saved.
TEST_F(EditingTest, ACommentInTheActionsEditorLeavesTheChecksAsSaved)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/examples/wand/wand_00.inp"), data_file_name));
    ASSERT_TRUE(useInstalledChecksAndData(dir.path()));
    auto w = open();
    installEditorsAndCalculation();
    ASSERT_GT(Count_NachweisGruppe_Nachweise(Global_NachweisGruppe), 0);
    auto checksBlock = [] {
        char *bytes = nullptr;
        size_t length = 0;
        FILE *m = open_memstream(&bytes, &length);
        Write_NachweisGruppe(m, Global_NachweisGruppe);
        std::fclose(m);
        std::string text(bytes ? bytes : "", length);
        std::free(bytes);
        return text;
    };
    ASSERT_TRUE(w->fileSave());
    const std::string before = checksBlock();
    ASSERT_FALSE(before.empty());
    std::string title;
    bool usable = false;
    runLoadCaseCommentDialog(w.get(), [&] {
        clickScreenPoint(commentSheetPoint(-1));
        for (const char *p = "gepr\201ft"; *p; ++p)
            KVTPostKey(static_cast<unsigned char>(*p));
        clickScreenPoint(commentSheetPoint(2));
    }, &usable, &title);
    ASSERT_TRUE(usable);
    Lastfall *lc = Get_Lastfall(Global_EinwirkungsGruppe, 0);
    ASSERT_NE(lc, nullptr);
    EXPECT_STREQ(lc->head.text, "gepr\201ft");
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_EQ(checksBlock(), before);
    ASSERT_TRUE(w->fileSave());
    QFile saved(data_file_name);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const std::string file = saved.readAll().toStdString();
    EXPECT_NE(file.find("gepr\201ft"), std::string::npos);
    EXPECT_EQ(file.size() >= before.size() ? file.substr(file.size() - before.size()) : file, before)
        << "the checks close the data file as they were saved";
    Set_Einw_Comment_Flags(0, 0, 0, 0);
    Set_Nachweis_Comment_Switch(0);
    setActionsEditor({});
    setChecksEditor({});
}

// A comment on a check in "Verwaltung der Nachweise": usable after the program's start-up while
// the check is shown; confirmed, it reaches the check and marks the component; left with Esc, it
// changes nothing.
TEST_F(EditingTest, CheckCommentThroughTheChecksDialog)
{
    writeEditingProject();
    ASSERT_TRUE(QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/data/nachweis.def"),
                            dir.path() + "/nachweis.def"));
    auto w = open();
    installEditorsAndCalculation();
    Global_NachweisGruppe = Create_NachweisGruppe_Empty();
    Nachweis *check = New_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0, 1, 1, "Decke", 221,
                                                  Create_NachweisData(221, 10, 10, nullptr));
    ASSERT_NE(check, nullptr);
    setChecksEditor(
        [] { return Window_Edit_Nachweise(Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0)); });
    int usable = 0;
    std::string title;
    auto runWith = [&](std::function<void()> inComment) {
        runDialog({[&] {
                       usable = ActivState_of_Button_PS(Nchw_Dialog_Button(NCHW_BTN_ANMERKUNGEN));
                       clickControl(Nchw_Dialog_Button(NCHW_BTN_ANMERKUNGEN));
                   },
                   [&] {
                       title = Prop_Sheet_Window()->windowTitle().toStdString();
                       inComment();
                   },
                   [] { clickControl(Nchw_Dialog_Button(NCHW_BTN_ENDE)); }},
                  [&] { w->nachweiseAct->trigger(); });
    };
    w->setWindowModified(false);
    runWith([&] {
        clickScreenPoint(commentSheetPoint(-1));
        for (const char *p = "gepr\201ft\nvon B."; *p; ++p)
            KVTPostKey(*p == '\n' ? 13 : static_cast<unsigned char>(*p));
        clickScreenPoint(commentSheetPoint(2));
    });
    EXPECT_EQ(usable, 1);
    EXPECT_EQ(title, "Anmerkungen zum Nachweis 1: Decke");
    Nachweis *back = Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0);
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back->head.text, "gepr\201ft\nvon B.");
    EXPECT_TRUE(w->isWindowModified());

    w->setWindowModified(false);
    runWith([] { KVTPostKey(27); });
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_STREQ(Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0)->head.text, "gepr\201ft\nvon B.");
    Set_Einw_Comment_Flags(0, 0, 0, 0);
    Set_Nachweis_Comment_Switch(0);
    setActionsEditor({});
    setChecksEditor({});
}

// The user's road for a new panel up to its first load: "Einwirkungsverwaltung" on a panel
// without actions opens the assistant ("DIN 1055-100 / Eurocode", one permanent action, one
// "Wohn-, Büroräume"); "fertig" and "Bearbeitung beenden" give the panel its two actions and load
// cases 1 and 2, and "Neue Linienlast" becomes available.
TEST_F(EditingTest, NewPanelGetsItsActionsFromTheAssistant)
{
    writeProject([] {
        meba95_data.wall.width = 4000.0;
        meba95_data.wall.height = 2800.0;
    });
    auto w = open();
    EXPECT_FALSE(w->lineLoadAct->isEnabled());
    setActionsEditor(Window_Edit_Einwirkungen);
    LastschemaDIN1055Inputs &in = Lastschema_DIN1055_Inputs();
    const LastschemaDIN1055Inputs saved = in;
    for (double &c : in.count)
        c = 0;
    in.count[0] = 1;
    in.count[1] = 1;
    auto pressAt = [](int dx, int dy) {
        const QPoint c = Prop_Sheet_Window()->screenRect().topLeft() + QPoint(dx, dy);
        KVTPostMouse(KVT_LEFT_DOWN, c.x(), c.y());
        KVTPostMouse(KVT_LEFT_UP, c.x(), c.y());
    };
    std::vector<std::function<void()>> steps = {
        [&] { pressAt(206, 381); },  // assistant: "weiter" with the building template
        [&] { pressAt(227, 388); },  // "fertig"
        [&] {
            QWidget *b = Prop_Sheet_Control_Widget(Einw_Dialog_Button(EINW_BTN_FINISH));
            ASSERT_NE(b, nullptr);
            const QPoint c = Prop_Sheet_Window()->screenRect().topLeft() +
                             b->mapTo(b->window(), b->rect().center());
            KVTPostMouse(KVT_LEFT_DOWN, c.x(), c.y());
            KVTPostMouse(KVT_LEFT_UP, c.x(), c.y());
        }};
    const size_t done = runActionsEditorSteps(w.get(), steps);
    in = saved;
    setActionsEditor({});
    EXPECT_EQ(done, steps.size());
    ASSERT_NE(Global_EinwirkungsGruppe, nullptr);
    ASSERT_EQ(Count_EinwirkungsGruppe_Einwirkungen(Global_EinwirkungsGruppe), 2);
    Einwirkung *g = Get_EinwirkungsGruppe_Einwirkung(Global_EinwirkungsGruppe, 0);
    Einwirkung *q = Get_EinwirkungsGruppe_Einwirkung(Global_EinwirkungsGruppe, 1);
    EXPECT_EQ(g->actionType, 1);
    EXPECT_EQ(q->actionType, 2);
    ASSERT_NE(Find_Lastfall_ByNummer(Global_EinwirkungsGruppe, 2), nullptr);
    EXPECT_EQ(Find_Lastfall_ByNummer(Global_EinwirkungsGruppe, 2)->owner, q);
    EXPECT_TRUE(w->lineLoadAct->isEnabled());
    EXPECT_TRUE(w->isWindowModified());
}
