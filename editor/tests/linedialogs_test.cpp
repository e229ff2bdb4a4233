// The line support and line load dialogs and the line load form: filling from the record,
// input mode and orientation rules, lengths and angles, enabling by calculation mode, the
// collision refusal, writing back on OK, load types and load cases, help topics and pictures.
#include "dialogcatchers.h"
#include "formcheck.h"
#include "lineitemfixture.h"

#include "editor/lineloaditemdialog.h"
#include "editor/lineloaditemdialogform.h"
#include "editor/linesupportitemdialog.h"
#include "editor/linesupportitemdialogform.h"
#include "editor/orvospinbox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTest>

namespace {

// Shared set-up for the dialog tests: on top of the line item fixture it appends a tree of actions
// to the model and keeps two load case items, lc11 and lc20. The load tests place their loads
// under lc11, and lc20 is the target when a load changes its action.
struct LineDialogs : LineItemFixture {
    QStandardItem *lc11 = nullptr, *lc20 = nullptr;
    void SetUp() override
    {
        // The base set-up runs first, so the actions are appended to the model as it leaves it.
        LineItemFixture::SetUp();
        appendActionsTree(model, &lc11, &lc20);
    }
    // Builds a line load under the given load case and makes its ids agree with it. The caller
    // must pass a valid r, because the record it receives is written through straight away.
    LineLoadItem *loadIn(QStandardItem *loadCase, double x1, double y1, double x2, double y2,
                         KOLP_LINELOAD **r)
    {
        LineLoadItem *l = lineLoad(x1, y1, x2, y2, r, 0, 0, loadCase);
        (*r)->loadCase = loadCase->data(IdRole).toInt();
        // The id is kept in three places, the record, the tree item and the scene item. All three
        // get the load case's own id here, so that a test which later finds 20 knows the dialog
        // changed it.
        l->treeItem->setData((*r)->loadCase, IdRole);
        l->setId((*r)->loadCase);
        return l;
    }
};

// ---- line support dialog ----

TEST_F(LineDialogs, NewSupportOpensOnTheDefaults)
{
    // Set before the dialog is built, because the mode decides which groups are enabled. In
    // CALC_FALTWERK both groups are on, so a disabled stiffness box below is due to its own radio
    // button and not to a disabled parent group.
    calc_mode = CALC_FALTWERK;
    LineSupportItem *s = lineSupport(0, 0, 1000, 0);
    LineSupportItemDialog d(nullptr, s->treeItem);
    auto &ui = *d.ui;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Linienlager[*]"));
    for (QRadioButton *b : {ui.rb_Koor, ui.rbLineHorizontal, ui.rb_xFest, ui.rb_yFest,
                            ui.rb_zFest, ui.rb_mzFrei, ui.rb_mxFrei, ui.rb_myFrei})
        EXPECT_TRUE(b->isChecked()) << b->objectName().toStdString();
    EXPECT_FALSE(ui.cbMetaLine->isChecked());
    // The stiffness boxes show their defaults even while they are locked: 100000 for the three
    // displacements and 10000 for the three rotations.
    for (ORVOSpinBox *k : {ui.sb_k_laengs, ui.sb_k_quer, ui.sb_k_z})
        EXPECT_EQ(k->value(), 100000.0);
    for (ORVOSpinBox *k : {ui.sb_k_dreh_z, ui.sb_k_dreh_x, ui.sb_k_dreh_y})
        EXPECT_EQ(k->value(), 10000.0);
    for (ORVOSpinBox *k : {ui.sb_k_laengs, ui.sb_k_quer, ui.sb_k_z, ui.sb_k_dreh_z,
                           ui.sb_k_dreh_x, ui.sb_k_dreh_y})
        EXPECT_FALSE(k->isEnabled());
    // A stiffness box is open only while the spring choice of its direction is selected. Going on
    // to rb_yFrei locks it again, so the rule has to work in both directions.
    ui.rb_yFeder->setChecked(true);
    EXPECT_TRUE(ui.sb_k_quer->isEnabled());
    ui.rb_yFrei->setChecked(true);
    EXPECT_FALSE(ui.sb_k_quer->isEnabled());
    EXPECT_EQ(ui.sb_l->value(), 1000);
    saveDialogPicture(d, "linesupportdialog.png");
}

TEST_F(LineDialogs, SupportGroupsFollowTheMode)
{
    LineSupportItem *s = lineSupport(0, 0, 1000, 0);
    // One row per calculation mode with the expected state of the two groups. CALC_FALTWERK
    // combines the other two modes and enables both.
    const struct {
        CALCULATION_MODES mode;
        bool scheibe, platte;
    } cases[] = {{CALC_SCHEIBE, true, false}, {CALC_PLATTE, false, true}, {CALC_FALTWERK, true, true}};
    for (const auto &c : cases) {
        calc_mode = c.mode;
        // A new dialog for each row, built after calc_mode is set, so each check sees the state
        // the constructor gives for that mode.
        LineSupportItemDialog d(nullptr, s->treeItem);
        EXPECT_EQ(d.ui->gbSupportScheibe->isEnabled(), c.scheibe) << c.mode;
        EXPECT_EQ(d.ui->gbSupportPlatte->isEnabled(), c.platte) << c.mode;
    }
}

// In coordinate input a horizontal or vertical line has one free end coordinate. The other one is
// locked and copies the start point, while length and angle are display only.
TEST_F(LineDialogs, SupportOrientationLocksTheEndField)
{
    KOLP_LINESUPPORT *r = nullptr;
    LineSupportItem *s = lineSupport(0, 0, 1000, 0, &r);
    LineSupportItemDialog d(nullptr, s->treeItem);
    auto &ui = *d.ui;
    EXPECT_FALSE(ui.sb_ye->isEnabled());
    EXPECT_TRUE(ui.sb_xe->isEnabled());
    EXPECT_FALSE(ui.sb_l->isEnabled());
    EXPECT_FALSE(ui.sb_alfa->isEnabled());
    // The line is horizontal, so the locked end y must move along with the start y: 250 in both
    // boxes.
    ui.sb_ya->setValue(250);
    EXPECT_EQ(ui.sb_ye->value(), 250);
    // Switching to vertical swaps the lock: end y opens with its 250, and end x drops from 1000 to
    // the start x of 0. Moving the start to x = 300 and the end to y = 900 then gives (300, 250)
    // to (300, 900).
    ui.rbLineVertikal->setChecked(true);
    EXPECT_TRUE(ui.sb_ye->isEnabled());
    EXPECT_FALSE(ui.sb_xe->isEnabled());
    EXPECT_EQ(ui.sb_xe->value(), 0);
    ui.sb_xa->setValue(300);
    EXPECT_EQ(ui.sb_xe->value(), 300);
    ui.sb_ye->setValue(900);
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(QLineF(r->x1, r->y1, r->x2, r->y2), QLineF(300, 250, 300, 900));
    // Orientation 1 in the record stands for the vertical line.
    EXPECT_EQ(r->orientation, 1);
}

TEST_F(LineDialogs, SupportLengthAndAngle)
{
    KOLP_LINESUPPORT *r = nullptr;
    LineSupportItem *s = lineSupport(0, 0, 100, 100, &r);
    LineSupportItemDialog d(nullptr, s->treeItem);
    auto &ui = *d.ui;
    EXPECT_TRUE(ui.rbLineFree->isChecked());
    EXPECT_DOUBLE_EQ(ui.sb_alfa->value(), 45.0);
    // The length box holds whole numbers: the diagonal of 100 by 100 is 141.42 and shows as 141.
    EXPECT_EQ(ui.sb_l->value(), 141);
    // Switching the input mode moves no end: recomputed from the length shown (141) the end
    // would be (99, 99).
    ui.rb_l_alfa->setChecked(true);
    EXPECT_EQ(ui.sb_xe->value(), 100);
    EXPECT_EQ(ui.sb_ye->value(), 100);
    EXPECT_FALSE(ui.sb_xe->isEnabled());
    EXPECT_TRUE(ui.sb_alfa->isEnabled());
    // An edit of the length, unlike the switch of mode, does recompute the end: 1000 at 45 degrees
    // gives 707.1 in x and y, shown as 707.
    ui.sb_l->setValue(1000);
    EXPECT_EQ(ui.sb_xe->value(), 707);
    EXPECT_EQ(ui.sb_ye->value(), 707);
    // In length and angle input an orientation button fixes the angle and keeps the length. The
    // same 1000 therefore lies along x at 0 degrees and then along y at 90 degrees.
    ui.rbLineHorizontal->setChecked(true);
    EXPECT_DOUBLE_EQ(ui.sb_alfa->value(), 0.0);
    EXPECT_FALSE(ui.sb_alfa->isEnabled());
    EXPECT_EQ(ui.sb_xe->value(), 1000);
    EXPECT_EQ(ui.sb_ye->value(), 0);
    ui.rbLineVertikal->setChecked(true);
    EXPECT_DOUBLE_EQ(ui.sb_alfa->value(), 90.0);
    EXPECT_EQ(ui.sb_xe->value(), 0);
    EXPECT_EQ(ui.sb_ye->value(), 1000);
    d.accept();
    // Input mode 1 is the length and angle input, so the choice of mode is written to the record
    // along with the line.
    EXPECT_EQ(r->inputMode, 1);
    EXPECT_EQ(QLineF(r->x1, r->y1, r->x2, r->y2), QLineF(0, 0, 0, 1000));
}

TEST_F(LineDialogs, SupportAcrossAnOpeningIsRefusedUnlessCut)
{
    // At y = 500 the support lies clear of this opening. Only the typed y = 0 brings it into the
    // opening, so the collision must be found from the dialog's values and not from the record.
    opening(1000, -200, 400, 400);
    KOLP_LINESUPPORT *r = nullptr;
    LineSupportItem *s = lineSupport(0, 500, 2000, 500, &r);
    LineSupportItemDialog d(nullptr, s->treeItem);
    d.ui->sb_ya->setValue(0);
    d.ui->le_name->setText(QStringLiteral("neu"));
    MessageCatcher msg;
    // Armed before accept(), because the message comes up during that call.
    msg.arm();
    d.accept();
    EXPECT_EQ(msg.shown, 1);
    EXPECT_EQ(msg.text, QStringLiteral("Kollision mit Element: Öffnung 1 vom Typ: Öffnung"));
    EXPECT_FALSE(msg.image.isNull());
    EXPECT_EQ(msg.image, QPixmap(QStringLiteral(":/tip_msg_symbol.png")).toImage());
    // A refusal leaves everything as it was. The name typed along with the new y must not reach
    // the record either, so the collision check has to come before the first write.
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(r->y1, 500);
    EXPECT_STREQ(r->name, "Lagerlinie 1");
    EXPECT_EQ(s->pos(), QPointF(0, 500));

    // The same dialog is used again with its typed values still in place. With the automatic cut
    // switched on the line may cross the opening, and the message count staying at 1 shows that no
    // second message came.
    d.ui->cbMetaLine->setChecked(true);
    d.accept();
    EXPECT_EQ(msg.shown, 1);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(r->y1, 0);
    EXPECT_EQ(r->cutWithOpenings, 1);
    EXPECT_EQ(s->metaLine, 1);
}

TEST_F(LineDialogs, SupportOkUpdatesRecordItemTreeAndList)
{
    calc_mode = CALC_FALTWERK;
    // With an input origin the dialog shows coordinates relative to it, while the record keeps
    // model coordinates. The start (1500, 800) is shown as 1500 - 1000 = 500 and 800 - 500 = 300.
    meba95_data.inputOriginX = 1000;
    meba95_data.inputOriginY = 500;
    KOLP_LINESUPPORT *r = nullptr;
    LineSupportItem *s = lineSupport(1500, 800, 1500, 1800, &r);
    // The list owns the entry, and the tree item only carries a pointer to it. The list is
    // declared before the dialogs, so it outlives them when the test ends.
    QListWidget list;
    auto *entry = new QListWidgetItem(QStringLiteral("alt"), &list);
    s->treeItem->setData(pointerVariant(entry), ListEntryRole);
    r->orientation = 2;  // disagrees with the end points
    {
        // The inner block destroys this dialog before the record is checked and before a second
        // one is opened on the same item.
        LineSupportItemDialog cancelled(nullptr, s->treeItem);
        EXPECT_EQ(cancelled.ui->sb_xa->value(), 500);
        EXPECT_EQ(cancelled.ui->sb_ya->value(), 300);
        EXPECT_TRUE(cancelled.ui->rbLineVertikal->isChecked());  // as the end points give
        cancelled.reject();
    }
    EXPECT_EQ(r->orientation, 2);  // opening and Cancel write nothing

    LineSupportItemDialog d(nullptr, s->treeItem);
    auto &ui = *d.ui;
    // Has to come before the new end x: a vertical line would hold its end x on the start x.
    ui.rbLineFree->setChecked(true);
    ui.sb_xe->setValue(-500);  // model x -> 500: the line runs right to left
    ui.rb_xFeder->setChecked(true);
    ui.sb_k_laengs->setValue(1234.5);
    ui.rb_mxFest->setChecked(true);
    ui.le_name->setText(QStringLiteral("Auflager Süd"));
    d.accept();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(QLineF(r->x1, r->y1, r->x2, r->y2), QLineF(1500, 800, 500, 1800));
    // The item's position is the smaller x and the smaller y of the two ends, here the end's 500
    // and the start's 800. x1() and x2() still keep the direction, so a line drawn right to left
    // is not turned round.
    EXPECT_EQ(s->pos(), QPointF(500, 800));
    EXPECT_DOUBLE_EQ(s->x1(), 1500);
    EXPECT_DOUBLE_EQ(s->x2(), 500);
    // Support modes are stored as numbers: 2 for the spring chosen along the line, with its
    // stiffness beside it, and 1 for the fixed rotation below.
    EXPECT_EQ(r->modeAlong, 2);
    EXPECT_DOUBLE_EQ(r->kAlong, 1234.5);
    EXPECT_EQ(r->modeRotAlong, 1);
    EXPECT_EQ(r->orientation, 2);
    // The record stores the umlaut as the single byte 0x81, while item, tree and list show the
    // Unicode text. The literal is split because the "d" would otherwise be read as another digit
    // of the hex escape.
    EXPECT_STREQ(r->name, "Auflager S\x81" "d");
    EXPECT_EQ(s->name, QStringLiteral("Auflager Süd"));
    EXPECT_EQ(s->toolTip(), QStringLiteral("Auflager Süd"));
    EXPECT_EQ(s->treeItem->text(), QStringLiteral("Auflager Süd"));
    EXPECT_EQ(entry->text(), QStringLiteral("Auflager Süd"));
    // The entry dies with the local list, so the pointer is taken out of the tree item before
    // that.
    s->treeItem->setData(QVariant(), ListEntryRole);
}

TEST_F(LineDialogs, HelpTopics)
{
    LineSupportItem *s = lineSupport(0, 0, 1000, 0);
    KOLP_LINELOAD *r = nullptr;
    LineLoadItem *l = loadIn(lc11, 0, 0, 1000, 0, &r);
    LineSupportItemDialog ds(nullptr, s->treeItem);
    LineLoadItemDialog dl(nullptr, &model, l->treeItem);
    // Counter-check: the OK button must not bring up the help topic, so the match on the Help
    // button below means something.
    EXPECT_FALSE(helpShows(ds.ui->buttonBox, QDialogButtonBox::Ok, "linienlager"));
    EXPECT_TRUE(helpShows(ds.ui->buttonBox, QDialogButtonBox::Help, "linienlager"));
    EXPECT_TRUE(helpShows(dl.ui->buttonBox, QDialogButtonBox::Help, "linienlast"));
}

TEST_F(LineDialogs, LongNamesAreCutToTheRecordField)
{
    KOLP_LINESUPPORT *r = nullptr;
    LineSupportItem *s = lineSupport(0, 0, 1000, 0, &r);
    LineSupportItemDialog d(nullptr, s->treeItem);
    d.ui->le_name->setText(QString(300, QLatin1Char('a')));
    d.accept();
    // The name fills the field up to its last byte, which is left for the terminating zero. Plain
    // ASCII letters are used, so characters and bytes count the same.
    EXPECT_EQ(std::strlen(r->name), sizeof r->name - 1);
}

// ---- line load dialog ----

TEST_F(LineDialogs, LoadOpensOnTheRecord)
{
    meba95_data.inputOriginX = 1000;
    meba95_data.inputOriginY = 500;
    KOLP_LINELOAD *r = nullptr;
    // The ends differ by 0.5 in y. The line still counts as horizontal, although the orientation
    // of 2 set below says otherwise.
    LineLoadItem *l = loadIn(lc11, 1500, 800, 2500, 800.5, &r);
    r->orientation = 2;
    // Only the start value is set. The 7 expected in the end box can therefore come only from the
    // "konstant" rule.
    r->qmStart = 7;
    LineLoadItemDialog d(nullptr, &model, l->treeItem);
    auto &ui = *d.ui;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Linienlast[*]"));
    EXPECT_TRUE(ui.rbLineHorizontal->isChecked());
    EXPECT_EQ(r->orientation, 2);  // shown as the end points give, not written on opening
    EXPECT_FALSE(ui.sb_ye->isEnabled());
    EXPECT_EQ(ui.sb_xa->value(), 500);
    EXPECT_EQ(ui.sb_ya->value(), 300);
    EXPECT_EQ(ui.cob_Einwirkung->currentText(), QStringLiteral("G"));
    EXPECT_EQ(ui.cob_Lastfall->currentText(), QStringLiteral("LF 11"));
    EXPECT_EQ(ui.cob_Lasttyp->count(), 3);
    EXPECT_EQ(ui.cob_Lasttyp->itemData(2, Qt::ToolTipRole).toString(),
              QStringLiteral("wirkt in lokale l- und m-Richtung"));
    // The record's "konstant" switches are on: the end boxes follow the start boxes.
    EXPECT_FALSE(ui.sb_qmye->isEnabled());
    EXPECT_DOUBLE_EQ(ui.sb_qmye->value(), 7.0);
    // The plate row has a switch of its own, which is off here while the other two are on.
    EXPECT_FALSE(ui.cbLoadPlatteConstant->isChecked());
    saveDialogPicture(d, "lineloaddialog.png");

    d.accept();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    // OK writes the line as shown, so the half unit in the end y is gone: both ends are at 800.
    EXPECT_EQ(QLineF(r->x1, r->y1, r->x2, r->y2), QLineF(1500, 800, 2500, 800));
    EXPECT_EQ(r->orientation, 2);  // the orientation shown was not changed
    // The end value that followed the start on the form is also stored, in the record and in the
    // scene item.
    EXPECT_DOUBLE_EQ(r->qmEnd, 7.0);
    EXPECT_DOUBLE_EQ(l->qmyE, 7.0);
}

// The line load in the scene shows the line as it is typed (a new load is seen where it will
// stand, not at its default place); the record keeps its line until OK, and Cancel or Escape
// put the item back on it.
TEST_F(LineDialogs, LoadPreviewFollowsTheTypedLineUntilCancel)
{
    KOLP_LINELOAD *r = nullptr;
    LineLoadItem *l = loadIn(lc11, 0, 0, 1000, 0, &r);
    // Both ways of leaving the dialog are run on the same load. The second round starts from the
    // original line, so it also depends on the first having put the item back.
    for (bool escape : {false, true}) {
        LineLoadItemDialog d(nullptr, &model, l->treeItem);
        auto &ui = *d.ui;
        ASSERT_TRUE(ui.rbLineHorizontal->isChecked());
        ui.sb_xa->setValue(200);
        ui.sb_ya->setValue(300);
        ui.sb_xe->setValue(1500);
        // End y was never typed: the line is horizontal, so the 300 entered for the start applies
        // to both ends of the preview.
        EXPECT_EQ(QLineF(l->x1(), l->y1(), l->x2(), l->y2()), QLineF(200, 300, 1500, 300)) << escape;
        EXPECT_EQ(QLineF(r->x1, r->y1, r->x2, r->y2), QLineF(0, 0, 1000, 0)) << escape;
        if (escape) {
            // The dialog is shown so that the key press goes to a visible window. QDialog turns
            // Escape into reject(), so this path must end like the direct call.
            d.show();
            QTest::keyClick(&d, Qt::Key_Escape);
        } else {
            d.reject();
        }
        EXPECT_EQ(d.result(), QDialog::Rejected) << escape;
        EXPECT_EQ(QLineF(l->x1(), l->y1(), l->x2(), l->y2()), QLineF(0, 0, 1000, 0)) << escape;
    }
    // After two cancelled rounds an accepted change must reach both record and item. Just y is
    // typed, so x still runs from 0 to 1000.
    LineLoadItemDialog d(nullptr, &model, l->treeItem);
    d.ui->sb_ya->setValue(300);
    d.accept();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(QLineF(r->x1, r->y1, r->x2, r->y2), QLineF(0, 300, 1000, 300));
    EXPECT_EQ(QLineF(l->x1(), l->y1(), l->x2(), l->y2()), QLineF(0, 300, 1000, 300));
}

// A load row is switched as a whole, label and switch included. The x and y rows belong to the
// plane mode and the z row to the plate mode, and CALC_FALTWERK has them all.
TEST_F(LineDialogs, LoadGroupsFollowTheMode)
{
    KOLP_LINELOAD *r = nullptr;
    LineLoadItem *l = loadIn(lc11, 0, 0, 1000, 0, &r);
    const struct {
        CALCULATION_MODES mode;
        bool plane, plate;
    } cases[] = {{CALC_SCHEIBE, true, false}, {CALC_PLATTE, false, true}, {CALC_FALTWERK, true, true}};
    for (const auto &c : cases) {
        calc_mode = c.mode;
        LineLoadItemDialog d(nullptr, &model, l->treeItem);
        EXPECT_EQ(d.ui->sb_qlxa->isEnabled(), c.plane) << c.mode;
        EXPECT_EQ(d.ui->sb_qmya->isEnabled(), c.plane) << c.mode;
        EXPECT_EQ(d.ui->lb_Last_qx->isEnabled(), c.plane) << c.mode;
        EXPECT_EQ(d.ui->sb_qlza->isEnabled(), c.plate) << c.mode;
        EXPECT_EQ(d.ui->cbLoadPlatteConstant->isEnabled(), c.plate) << c.mode;
    }
}

TEST_F(LineDialogs, LoadGeometryInput)
{
    KOLP_LINELOAD *r = nullptr;
    LineLoadItem *l = loadIn(lc11, 0, 0, 0, 1000, &r);
    LineLoadItemDialog d(nullptr, &model, l->treeItem);
    auto &ui = *d.ui;
    EXPECT_TRUE(ui.rbLineVertikal->isChecked());
    ui.sb_xa->setValue(40);
    EXPECT_EQ(ui.sb_xe->value(), 40);
    ui.sb_xa->setValue(0);
    // The vertical orientation is left first, since an angle of 45 degrees does not fit it.
    ui.rbLineFree->setChecked(true);
    ui.rb_l_alfa->setChecked(true);
    ui.sb_l->setValue(1000);
    ui.sb_alfa->setValue(45);
    EXPECT_EQ(ui.sb_xe->value(), 707);
    EXPECT_EQ(ui.sb_ye->value(), 707);
    // Back in coordinate input, length and angle are worked out from the whole-number end (707,
    // 707). The length is 999.85 and shows as 999, cut off and not rounded, and the angle is
    // compared with a tolerance.
    ui.rb_Koor->setChecked(true);
    EXPECT_NEAR(ui.sb_alfa->value(), 45.0, 1e-4);
    EXPECT_EQ(ui.sb_l->value(), 999);
}

TEST_F(LineDialogs, LoadTypesAndConstantOrdinates)
{
    KOLP_LINELOAD *r = nullptr;
    LineLoadItem *l = loadIn(lc11, 0, 0, 1000, 0, &r);
    // Both switches are cleared before the dialog opens, so the end boxes start out editable and
    // the effect of ticking a switch can be seen.
    r->qlConstant = 0;
    r->qmConstant = 0;
    LineLoadItemDialog d(nullptr, &model, l->treeItem);
    auto &ui = *d.ui;
    // Single entries of a combo box can be disabled only through its model, so the test needs the
    // QStandardItemModel behind it to ask for the state of entry 1.
    auto *types = qobject_cast<QStandardItemModel *>(ui.cob_Lasttyp->model());
    ASSERT_TRUE(types);
    EXPECT_TRUE(ui.lb_Last_qx->text().contains(QStringLiteral("vertical-align:sub;\">x<")));
    EXPECT_TRUE(ui.lb_Last_qy->text().contains(QStringLiteral("vertical-align:sub;\">y<")));
    // The plate row as well: z as subscript, not "qz" in one line.
    EXPECT_TRUE(ui.lb_Last_qz->text().contains(QStringLiteral("vertical-align:sub;\">z<")));
    // Load type 2 acts in the line's local directions, so the subscripts change from x and y to l
    // and m. The z row keeps its subscript.
    ui.cob_Lasttyp->setCurrentIndex(2);
    EXPECT_TRUE(ui.lb_Last_qx->text().contains(QStringLiteral("vertical-align:sub;\">l<")));
    EXPECT_TRUE(ui.lb_Last_qy->text().contains(QStringLiteral("vertical-align:sub;\">m<")));
    EXPECT_TRUE(ui.lb_Last_qz->text().contains(QStringLiteral("vertical-align:sub;\">z<")));
    ui.cob_Lasttyp->setCurrentIndex(1);
    EXPECT_TRUE(types->item(1)->isEnabled());
    // A vertical line cannot carry snow: S is disabled and turns into G.
    ui.rbLineVertikal->setChecked(true);
    EXPECT_FALSE(types->item(1)->isEnabled());
    EXPECT_EQ(ui.cob_Lasttyp->currentData().toInt(), 0);
    ui.rbLineFree->setChecked(true);
    // Choosing vertical had put the end x on the start x of 0. The end is moved away again so that
    // the line is no longer vertical, and snow can be chosen once more.
    ui.sb_xe->setValue(1000);
    EXPECT_TRUE(types->item(1)->isEnabled());

    EXPECT_TRUE(ui.sb_qlxe->isEnabled());
    ui.sb_qlxa->setValue(3.5);
    // Ticking the switch copies the start value into the end box at once and locks it, without
    // waiting for another edit of the start.
    ui.cbLoadParallelConstant->setChecked(true);
    EXPECT_FALSE(ui.sb_qlxe->isEnabled());
    EXPECT_DOUBLE_EQ(ui.sb_qlxe->value(), 3.5);
    ui.cbLoadPlatteConstant->setChecked(true);
    EXPECT_DOUBLE_EQ(ui.sb_qlze->value(), ui.sb_qlza->value());
    ui.cob_Lasttyp->setCurrentIndex(2);
    d.accept();
    EXPECT_EQ(r->loadType, 2);
    EXPECT_EQ(l->loadType, 2);
    EXPECT_EQ(r->qlConstant, 1);
    // Each row's switch is stored separately: ticking the ones for the parallel and the plate load
    // leaves this one off.
    EXPECT_EQ(r->qmConstant, 0);
    EXPECT_DOUBLE_EQ(r->qlEnd, 3.5);
    EXPECT_DOUBLE_EQ(l->qlxE, 3.5);
}

TEST_F(LineDialogs, LoadCaseFollowsTheChosenAction)
{
    KOLP_LINELOAD *r = nullptr;
    LineLoadItem *l = loadIn(lc11, 0, 0, 1000, 0, &r);
    LineLoadItemDialog d(nullptr, &model, l->treeItem);
    // Choosing another action refills the load case box with that action's cases. The second
    // action has just one, LF 20, which is then selected without a further click.
    d.ui->cob_Einwirkung->setCurrentIndex(1);
    ASSERT_EQ(d.ui->cob_Lastfall->count(), 1);
    EXPECT_EQ(d.ui->cob_Lastfall->currentText(), QStringLiteral("LF 20"));
    d.accept();
    EXPECT_EQ(r->loadCase, 20);
    EXPECT_EQ(l->getId(), 20);
    // The scene item must point to the new load case's tree item as well as carry its id, or the
    // two would disagree about where the load belongs.
    EXPECT_EQ(l->loadCaseItem, lc20);
}

TEST_F(LineDialogs, LoadCollisionOnlyWithoutTheAutomaticCut)
{
    // The load starts clear of the opening at y = 500 and is moved into it by typing y = 0, as in
    // the support test.
    opening(1000, -200, 400, 400);
    KOLP_LINELOAD *r = nullptr;
    LineLoadItem *l = loadIn(lc11, 0, 500, 2000, 500, &r);
    LineLoadItemDialog d(nullptr, &model, l->treeItem);
    d.ui->sb_ya->setValue(0);
    MessageCatcher msg;
    msg.arm();
    d.accept();
    EXPECT_EQ(msg.shown, 1);
    EXPECT_EQ(msg.text, QStringLiteral("Kollision mit Element: Öffnung 1 vom Typ: Öffnung"));
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(r->y1, 500);
    // The dialog stays usable after the refusal: ticking the automatic cut and pressing OK again
    // stores the same typed line without another message.
    d.ui->cbMetaLine->setChecked(true);
    d.accept();
    EXPECT_EQ(msg.shown, 1);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(r->y1, 0);
    EXPECT_EQ(l->metaLine, 1);
}

// ---- line load form ----

TEST(LineLoadForm, BareForm)
{
    // The form is set up on a plain QDialog with no record behind it, so the values checked are
    // those of the form itself. This needs no fixture.
    QDialog dialog;
    Ui_LineLoadItemDialog ui;
    ui.setupUi(&dialog);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("LineLoadItemDialog"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Linienlast[*]"));
    EXPECT_EQ(dialog.size(), QSize(448, 744));
    // A row gives the object name, class, property and expected value. Further rows for the same
    // object leave the class null, and the rows for button groups and the button box name no
    // property. No radio button checked here is preselected, because the dialog chooses input mode
    // and orientation from the record.
    checkFormRows(dialog, {
        {"groupBox", "QGroupBox", "title", QStringLiteral("Allgemeine Angaben")},
        {"groupBox_4", "QGroupBox", "title", QStringLiteral("Ausrichtung")},
        {"groupBox_2", "QGroupBox", "title", QStringLiteral("Knotenkoordinaten")},
        {"groupBox_3", "QGroupBox", "title", QStringLiteral("Lastordinaten")},
        {"groupBox_3", nullptr, "flat", true},
        {"label_13", "QLabel", "text", QStringLiteral("Name")},
        {"label_14", "QLabel", "text", QStringLiteral("Einwirkung")},
        {"label_15", "QLabel", "text", QStringLiteral("Lastfall")},
        {"rb_Koor", "QRadioButton", "text", QStringLiteral("Koordinaten \neingeben")},
        {"rb_l_alfa", "QRadioButton", "text", QStringLiteral("Anfangspunkt und \nLänge eingeben")},
        {"rbLineHorizontal", "QRadioButton", "checked", false},
        {"rbLineVertikal", "QRadioButton", "text", QStringLiteral("Linie vertikal")},
        {"rbLineFree", "QRadioButton", "text", QStringLiteral("Linie schräg")},
        {"rb_Koor", nullptr, "checked", false},
        {"cbMetaLine", "QCheckBox", "text",
         QStringLiteral("Lastlinie automatisch mit Öffnungen und Rändern verschneiden")},
        {"label", "QLabel", "text", QStringLiteral("Anfang")},
        {"lb_ende", "QLabel", "text", QStringLiteral("Ende")},
        {"sb_xa", "QSpinBox", "minimum", -99999},
        {"sb_ye", "QSpinBox", "maximum", 99999},
        {"sb_xe", "QSpinBox", "singleStep", 10},
        {"sb_ya", "QSpinBox", "value", 0},
        {"sb_l", "QSpinBox", "minimum", 0},
        {"sb_l", nullptr, "maximum", 99999},
        {"sb_alfa", "ORVOSpinBox", "decimals", 4},
        {"sb_alfa", nullptr, "maximum", 360.0},
        {"sb_alfa", nullptr, "minimum", 0.0},
        {"sb_alfa", nullptr, "text", QStringLiteral("0.0000")},
        {"lb_l", "QLabel", "text", QStringLiteral("Länge [mm]")},
        {"lb_alfa", "QLabel", "text", QStringLiteral("Winkel [°]")},
        {"sb_qlxa", "ORVOSpinBox", "value", 0.0},
        {"sb_qlxe", "ORVOSpinBox", "value", 0.0},
        {"sb_qmya", "ORVOSpinBox", "value", 5.0},
        {"sb_qmye", "ORVOSpinBox", "value", 5.0},
        {"sb_qlza", "ORVOSpinBox", "value", 0.0},
        {"sb_qlze", "ORVOSpinBox", "value", 5.0},
        {"sb_qlze", nullptr, "decimals", 3},
        {"sb_qlze", nullptr, "minimum", -9999.0},
        {"sb_qlze", nullptr, "maximum", 9999.0},
        {"lb_Last_qx", "QLabel", "text", QStringLiteral("qx")},
        {"lb_Last_qy", "QLabel", "text", QStringLiteral("qy")},
        {"lb_Last_qz", "QLabel", "text", QStringLiteral("qz")},
        {"lbl_Last_a", "QLabel", "text", QStringLiteral("Anfang [kN/m]")},
        {"lbl_Last_e", "QLabel", "text", QStringLiteral("Ende [kN/m]")},
        {"label_4", "QLabel", "text", QStringLiteral("Lastrichtung")},
        {"cbLoadParallelConstant", "QCheckBox", "text", QStringLiteral("konstant")},
        {"cbLoadSenkrechtConstant", "QCheckBox", "checked", false},
        {"cbLoadPlatteConstant", "QCheckBox", "text", QStringLiteral("konstant")},
        {"cob_Einwirkung", "QComboBox", "count", 0},
        {"cob_Lastfall", "QComboBox", "count", 0},
        {"cob_Lasttyp", "QComboBox", "count", 0},
        {"buttonGroup", "QButtonGroup", nullptr, {}},
        {"buttonGroup_2", "QButtonGroup", nullptr, {}},
        {"buttonBox", "QDialogButtonBox", nullptr, {}},
    });
    // The list comparison also fixes the order of the two input mode buttons, coordinates first.
    EXPECT_EQ(ui.modeGroup->buttons(), (QList<QAbstractButton *>{ui.rb_Koor, ui.rb_l_alfa}));
    // An exclusive group keeps at most one of the three orientations checked, so choosing one
    // clears the others.
    EXPECT_TRUE(ui.orientationGroup->exclusive());
    EXPECT_EQ(ui.orientationGroup->buttons().size(), 3);
}

} // namespace
