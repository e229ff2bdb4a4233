// The point support and single load dialogs and their forms: filling from the record relative to
// the input origin, enabling by calculation mode, writing back on OK (hidden fields included),
// refusal of a position inside an opening, load-case choice, help topics and pictures.
#include "pointitemfixture.h"
#include "dialogcatchers.h"

#include "editor/orvospinbox.h"
#include "editor/pointsupportitemdialog.h"
#include "editor/pointsupportitemdialogform.h"
#include "editor/singleloaditemdialog.h"
#include "editor/singleloaditemdialogform.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/script.h"
#include "testdata/support/typedtext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGraphicsSceneMouseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <cstring>

namespace {

template <class W> W *find(QWidget &dialog, const char *name)
{
    W *w = dialog.findChild<W *>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}


using PointDialogs = PointItemFixture;

} // namespace

// The mode is read from the global calc_mode, so each pass sets it before building a fresh dialog
// and looks at the groups straight after construction. CALC_FALTWERK is the case that needs both
// groups at once.
TEST_F(PointDialogs, SupportDialogEnablesTheGroupsOfTheMode)
{
    PointSupportItem *s = support(0, 0);
    const struct {
        CALCULATION_MODES mode;
        bool scheibe, platte;
    } cases[] = {{CALC_SCHEIBE, true, false}, {CALC_PLATTE, false, true}, {CALC_FALTWERK, true, true}};
    for (const auto &c : cases) {
        calc_mode = c.mode;
        PointSupportItemDialog d(nullptr, s->treeItem);
        EXPECT_EQ(d.ui->gbScheibe->isEnabled(), c.scheibe) << c.mode;
        EXPECT_EQ(d.ui->gbPlatte->isEnabled(), c.platte) << c.mode;
    }
}

TEST_F(PointDialogs, SupportDialogOpensOnTheDefaultsAndSpringBoxesFollowFeder)
{
    // A child of a disabled group box reports itself as disabled, so the mode that enables both
    // groups is used here. The isEnabled checks below then depend on the radio buttons alone.
    calc_mode = CALC_FALTWERK;
    PointSupportItem *s = support(0, 0);
    PointSupportItemDialog d(nullptr, s->treeItem);
    auto &ui = *d.ui;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Punktlager[*]"));
    // All six buttons are checked at the same time, so each direction must form an exclusive group
    // of its own. If two directions shared a group, checking one button would clear the other.
    for (QRadioButton *b : {ui.rb_xFest, ui.rb_yFrei, ui.rb_mzFrei, ui.rb_zFest, ui.rb_mxFrei,
                            ui.rb_myFrei})
        EXPECT_TRUE(b->isChecked()) << b->objectName().toStdString();
    for (ORVOSpinBox *k : {ui.sb_kx, ui.sb_ky, ui.sb_kz})
        EXPECT_EQ(k->value(), 100000.0);
    for (ORVOSpinBox *k : {ui.sb_kmx, ui.sb_kmy, ui.sb_kmz})
        EXPECT_EQ(k->value(), 10000.0);
    // The y direction starts as free, so its stiffness box is locked until the spring button is
    // chosen.
    EXPECT_FALSE(ui.sb_ky->isEnabled());
    ui.rb_yFeder->setChecked(true);
    EXPECT_TRUE(ui.sb_ky->isEnabled());
    EXPECT_TRUE(ui.rb_yFeder->isChecked() && !ui.rb_yFrei->isChecked());
    ui.rb_yFest->setChecked(true);
    EXPECT_FALSE(ui.sb_ky->isEnabled());
    // Going back to the spring first unlocks the box again, so the check after rb_yFrei proves
    // that this button locks it too, and not that it was still locked from rb_yFest.
    ui.rb_yFeder->setChecked(true);
    ui.rb_yFrei->setChecked(true);
    EXPECT_FALSE(ui.sb_ky->isEnabled());
    // The dialog is never shown in this test, so isVisible would be false for every child.
    // isVisibleTo tells whether the field would appear once the dialog does.
    EXPECT_TRUE(ui.sb_alfa->isVisibleTo(&d));
    EXPECT_EQ(ui.sb_alfa->text(), QStringLiteral("0.0"));
    EXPECT_EQ(ui.lb_alfa_2->text(), QString::fromUtf8("[°]"));
    EXPECT_EQ(ui.le_name->text(), QStringLiteral("Lagerpunkt 1"));
    EXPECT_TRUE(savePicture(d, "pointsupportdialog.png"));
}

TEST_F(PointDialogs, SupportDialogShowsRelativeCoordinatesAndStoresThemBack)
{
    // With the origin at 100/50 the record's 250.7/30 is shown as 150/-20: 250.7 - 100 = 150.7
    // loses its decimals in the whole-number box, and 30 - 50 = -20. On OK the origin is added
    // again, so x is stored as 150 + 100 = 250 and the .7 is gone.
    meba95_data.inputOriginX = 100;
    meba95_data.inputOriginY = 50;
    KOLP_POINTSUPPORT *r = nullptr;
    PointSupportItem *s = support(250.7, 30, &r);
    r->x = 250.7;  // the record keeps decimals the item's filter rounded away
    r->alpha = 450.5;
    r->modeX = 2;
    // A stiffness of 0.5 comes up as 1.0 in the box, and OK writes that 1.0 to the record although
    // nobody touched the field.
    r->kX = 0.5;
    PointSupportItemDialog d(nullptr, s->treeItem);
    EXPECT_EQ(d.ui->sb_x->value(), 150);
    EXPECT_EQ(d.ui->sb_y->value(), -20);
    EXPECT_EQ(d.ui->sb_kx->value(), 1.0);
    // Choosing the spring for mz must arrive as mode 2 both in the record and in the item's
    // condMz, the same code that modeX already carries for its direction.
    d.ui->rb_mzFeder->setChecked(true);
    d.ui->le_name->setText(QStringLiteral("Auflager Süd"));
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(r->x, 250);
    EXPECT_DOUBLE_EQ(r->y, 30);
    EXPECT_DOUBLE_EQ(r->kX, 1.0);
    EXPECT_EQ(r->modeMz, 2);
    EXPECT_EQ(r->modeX, 2);
    // The turn, shown as the one in force (90.5), passes through unchanged when left as shown.
    EXPECT_DOUBLE_EQ(r->alpha, 450.5);
    // The item takes the record's full turn of 450.5, not the reduced 90.5 that the field shows.
    EXPECT_DOUBLE_EQ(s->angle, 450.5);
    EXPECT_EQ(s->condMz, 2);
    EXPECT_EQ(s->pos(), QPointF(250, 30));
    EXPECT_EQ(s->name, QStringLiteral("Auflager Süd"));
    EXPECT_EQ(s->toolTip(), QStringLiteral("Auflager Süd"));
    EXPECT_EQ(s->treeItem->text(), QStringLiteral("Auflager Süd"));
    // The record holds the name in a DOS code page, where ü is the single byte 0x81. The literal
    // is split because d is a hex digit and would otherwise be read as part of the escape.
    EXPECT_STREQ(r->name, "Auflager S\x81" "d");

    // A negative turn is shown as -90 + 360 = 270. As the field is left alone, OK must keep -90
    // and not replace it with the equivalent 270.
    r->alpha = -90;
    PointSupportItemDialog again(nullptr, s->treeItem);
    EXPECT_EQ(again.ui->sb_alfa->value(), 270.0);
    again.accept();
    EXPECT_DOUBLE_EQ(r->alpha, -90);
}

// The turn of the support's axes is shown as the one in force (reduced to one turn, one
// decimal) and taken when typed, whichever way the field is left before OK; Cancel and Escape
// keep the record's turn.
TEST_F(PointDialogs, SupportDialogShowsAndTakesTheTurn)
{
    calc_mode = CALC_SCHEIBE;
    KOLP_POINTSUPPORT *r = nullptr;
    PointSupportItem *s = support(0, 0, &r);
    // 390 is one full turn too many, so the field shows 390 - 360 = 30.0.
    r->alpha = 390.0;
    {
        PointSupportItemDialog d(nullptr, s->treeItem);
        EXPECT_EQ(d.ui->sb_alfa->text(), QStringLiteral("30.0"));
        EXPECT_EQ(d.ui->lb_alfa->text().contains(QStringLiteral("Lagerdrehung")), true);
        EXPECT_TRUE(d.ui->lb_alfa->isVisibleTo(&d));
        EXPECT_TRUE(savePicture(d, "pointsupportdialog-turn.png"));
    }
    // The value -1 stands for no key at all: OK is then clicked while the typed text is still
    // being edited in the field.
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Tab), -1}) {
        SCOPED_TRACE(key);
        // The previous pass stored 45.5, so the record is reset; otherwise a pass that took
        // nothing over would still find the expected value.
        r->alpha = 390.0;
        PointSupportItemDialog d(nullptr, s->treeItem);
        // The dialog has to be on screen because the isVisible check further down decides whether
        // the key has already closed it.
        d.show();
        d.ui->sb_alfa->setFocus();
        // The number is typed with a decimal comma and must be read as 45.5, although the field
        // itself displays a point.
        typeIntoNumberField(d.ui->sb_alfa, QStringLiteral("45,5"));
        if (key >= 0)
            QTest::keyClick(d.ui->sb_alfa, Qt::Key(key));
        // A key may already have accepted the dialog. OK is clicked only if it is still open, so
        // every way of leaving the field ends in exactly one acceptance.
        if (d.isVisible())
            d.ui->buttonBox->button(QDialogButtonBox::Ok)->click();
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
        EXPECT_DOUBLE_EQ(r->alpha, 45.5);
        EXPECT_DOUBLE_EQ(s->angle, 45.5);
    }
    // The first pass leaves through the Cancel button, the second through the Escape key. In both
    // the typed 60 must be dropped and the record must keep the unreduced 390, not the 30 in
    // force.
    for (bool escape : {false, true}) {
        r->alpha = 390.0;
        PointSupportItemDialog d(nullptr, s->treeItem);
        d.show();
        typeIntoNumberField(d.ui->sb_alfa, QStringLiteral("60"));
        if (escape)
            QTest::keyClick(d.ui->sb_alfa, Qt::Key_Escape);
        else
            d.ui->buttonBox->button(QDialogButtonBox::Cancel)->click();
        EXPECT_NE(d.result(), int(QDialog::Accepted));
        EXPECT_DOUBLE_EQ(r->alpha, 390.0);
    }
}

TEST_F(PointDialogs, SupportDialogRefusesAPositionInsideAnOpening)
{
    opening(1000, 500, 100, 100);
    KOLP_POINTSUPPORT *r = nullptr;
    PointSupportItem *s = support(0, 0, &r);
    PointSupportItemDialog d(nullptr, s->treeItem);
    d.ui->sb_x->setValue(1010);
    d.ui->sb_y->setValue(550);
    d.ui->le_name->setText(QStringLiteral("neu"));
    MessageCatcher msg;
    // The catcher is armed before accept because the message box appears while that call is still
    // running.
    msg.arm();
    d.accept();
    EXPECT_EQ(msg.shown, 1);
    EXPECT_EQ(msg.text, QStringLiteral("Kollision mit Element: Öffnung 1 vom Typ: Öffnung"));
    EXPECT_TRUE(msg.title.isEmpty());
    EXPECT_TRUE(msg.picture);
    EXPECT_NE(d.result(), QDialog::Accepted);
    // A refusal is all or nothing: the new name is harmless in itself, yet neither the record nor
    // the item may take it while the position is rejected.
    EXPECT_DOUBLE_EQ(r->x, 0);
    EXPECT_STREQ(r->name, "Lagerpunkt 1");
    EXPECT_EQ(s->pos(), QPointF(0, 0));
    EXPECT_EQ(s->name, QStringLiteral("Lagerpunkt 1"));
}

TEST_F(PointDialogs, HelpButtonsOpenTheTopics)
{
    PointSupportItem *s = support(0, 0);
    SingleLoadItem *l = load(0, 0);
    PointSupportItemDialog ds(nullptr, s->treeItem);
    SingleLoadItemDialog dl(nullptr, &model, l->treeItem);
    // The same topic is first asked for through another button, which must give false. A true
    // result for the Help button therefore really depends on that button.
    EXPECT_FALSE(helpShows(ds.ui->buttonBox, QDialogButtonBox::Ok, "punktlager"));
    EXPECT_TRUE(helpShows(ds.ui->buttonBox, QDialogButtonBox::Help, "punktlager"));
    EXPECT_FALSE(helpShows(dl.ui->buttonBox, QDialogButtonBox::Cancel, "singlelast"));
    EXPECT_TRUE(helpShows(dl.ui->buttonBox, QDialogButtonBox::Help, "singlelast"));
}

TEST_F(PointDialogs, LongNamesAreCutToTheRecordField)
{
    KOLP_POINTSUPPORT *r = nullptr;
    PointSupportItem *s = support(0, 0, &r);
    PointSupportItemDialog d(nullptr, s->treeItem);
    // The line edit cuts text set by code as well as typed text, so 150 characters become 99. With
    // the terminating zero the stored name then needs 100 bytes.
    d.ui->le_name->setText(QString(150, QLatin1Char('a')));
    EXPECT_EQ(d.ui->le_name->text().size(), 99);
    d.accept();
    EXPECT_EQ(std::strlen(r->name), 99u);
    EXPECT_EQ(s->name.size(), 99);
}

// The form is set up on a plain QDialog, without the dialog class and without a record, so the
// values checked are those that setupUi itself leaves.
TEST(SingleLoadForm, BareFormValuesAndRanges)
{
    QDialog dialog;
    Ui_SingleLoadItemDialog ui;
    ui.setupUi(&dialog);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("SingleLoadItemDialog"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Einzellast[*]"));
    // Neither radio button is checked from the start. This state matters later: with no button
    // checked, OK leaves the record's input mode as it was.
    EXPECT_FALSE(ui.rb_Load_xy->isChecked());
    EXPECT_FALSE(ui.rb_Load_alfa->isChecked());
    EXPECT_FALSE(ui.cb_screwhole->isChecked());
    const struct {
        ORVOSpinBox *box;
        const char *text;
        double min, max;
    } boxes[] = {
        {ui.sb_fx, "5.00", -9999, 9999},       {ui.sb_fy, "0.00", -9999, 9999},
        {ui.sb_mz, "0.00", -9999, 9999},       {ui.sb_fxy, "5.00", -9999, 9999},
        {ui.sb_Fxy_alfa, "0.00", 0, 360},      {ui.sb_screwhole_d, "5.00", 4, 300},
        {ui.sb_fz, "0.00", -9999, 9999},       {ui.sb_mx, "0.00", -9999, 9999},
        {ui.sb_my, "0.00", -9999, 9999},
    };
    for (const auto &b : boxes) {
        SCOPED_TRACE(b.box->objectName().toStdString());
        // Comparing the text and not the value also pins the two decimals of the display, since
        // 5.0 and 5.00 are equal as numbers.
        EXPECT_EQ(b.box->text(), QLatin1String(b.text));
        // The limits also act on values loaded from a record: the 4 to 300 of sb_screwhole_d and
        // the 0 to 360 of sb_Fxy_alfa are what HiddenFieldsComeBackAsTheBoxesHoldThem sees in the
        // stored results.
        EXPECT_EQ(b.box->minimum(), b.min);
        EXPECT_EQ(b.box->maximum(), b.max);
        EXPECT_EQ(b.box->singleStep(), 10.0);
        EXPECT_TRUE(b.box->alignment() & Qt::AlignRight);
    }
    for (QSpinBox *c : {ui.sb_x, ui.sb_y}) {
        EXPECT_EQ(c->minimum(), -99999);
        EXPECT_EQ(c->maximum(), 99999);
        EXPECT_EQ(c->singleStep(), 10);
    }
    // The two radio buttons exclude each other through their common parent.
    ui.rb_Load_xy->setChecked(true);
    ui.rb_Load_alfa->setChecked(true);
    EXPECT_FALSE(ui.rb_Load_xy->isChecked());
    EXPECT_EQ(ui.rb_Load_xy->text(), QStringLiteral("Kräfte x, y"));
}

namespace {

// An actions tree: action "G" (1) with load cases 10 and 11, action "Q" (2) with load case 20.
struct LoadDialogs : PointItemFixture {
    QStandardItem *lc11 = nullptr, *lc20 = nullptr;
    void SetUp() override
    {
        PointItemFixture::SetUp();
        lc11 = addLoadCases(11);
        // Top-level row 2 is action "Q" and its first child is load case 20. The node is fetched
        // after addLoadCases, when the tree has its final shape.
        lc20 = model.item(2)->child(0);
    }
    // Puts a load under the given load-case node and writes that node's id to the record, the tree
    // item and the graphics item, so that all three agree before a dialog opens. The pointer r
    // must not be null, as it is dereferenced without a check.
    SingleLoadItem *loadIn(QStandardItem *loadCaseNode, double x, double y, KOLP_SINGLELOAD **r)
    {
        SingleLoadItem *l = load(x, y, r, loadCaseNode);
        (*r)->loadCase = loadCaseNode->data(IdRole).toInt();
        l->treeItem->setData((*r)->loadCase, IdRole);
        l->setId((*r)->loadCase);
        return l;
    }
};

} // namespace

TEST_F(LoadDialogs, ShowsRelativeCoordinatesAndStoresThemBack)
{
    calc_mode = CALC_FALTWERK;
    meba95_data.inputOriginX = 1000;
    meba95_data.inputOriginY = 500;
    KOLP_SINGLELOAD *r = nullptr;
    SingleLoadItem *l = loadIn(lc11, 1500, 700, &r);
    r->fz = -3.25;
    r->mx = 1.5;
    SingleLoadItemDialog d(nullptr, &model, l->treeItem);
    EXPECT_EQ(d.ui->sb_x->value(), 500);
    EXPECT_EQ(d.ui->sb_y->value(), 200);
    EXPECT_EQ(d.ui->sb_fz->value(), -3.25);
    // The action is not stored in the load; it follows from load case 11, which lies under "G".
    // The second combo then lists only the two load cases of that action.
    EXPECT_EQ(d.ui->cob_Einwirkung->currentText(), QStringLiteral("G"));
    EXPECT_EQ(d.ui->cob_Lastfall->count(), 2);
    EXPECT_EQ(d.ui->cob_Lastfall->currentText(), QStringLiteral("LF 11"));
    // These fields are hidden from the user, but OK still writes their values to the record.
    EXPECT_FALSE(d.ui->sb_fxy->isVisibleTo(&d));
    EXPECT_FALSE(d.ui->cb_screwhole->isVisibleTo(&d));
    EXPECT_TRUE(savePicture(d, "singleloaddialog.png"));
    // Only mz is changed, so the later checks on fz and mx show that untouched fields survive the
    // round trip, and that the item receives them along with the new value.
    d.ui->sb_mz->setValue(-2);
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(r->x, 1500);
    EXPECT_DOUBLE_EQ(r->y, 700);
    EXPECT_DOUBLE_EQ(r->mz, -2);
    EXPECT_DOUBLE_EQ(r->fz, -3.25);
    EXPECT_EQ(l->Mz, -2.0);
    EXPECT_EQ(l->Fz, -3.25);
    EXPECT_EQ(l->Mx, 1.5);
    EXPECT_EQ(l->pos(), QPointF(1500, 700));
    EXPECT_EQ(r->loadCase, 11);
    EXPECT_EQ(l->getId(), 11);
    EXPECT_EQ(l->loadCaseItem, lc11);
}

TEST_F(LoadDialogs, HiddenFieldsComeBackAsTheBoxesHoldThem)
{
    // The boxes clamp what they load, and OK stores the clamped value. An angle of 450 becomes 360
    // and is not reduced to 90, -10 becomes 0, and a hole of 500 becomes 300. The flag passes
    // through a check box, so 3 comes back as 1.
    const struct {
        int inputMode, bearingForce;
        double alpha, hole;
        int expectedMode, expectedFlag;
        double expectedAlpha, expectedHole;
    } cases[] = {
        {0, 0, 30.5, 0.0, 0, 0, 30.5, 4.0},    // a new record's hole 0 comes back 4
        {1, 1, 450.0, 12.0, 1, 1, 360.0, 12.0},
        {7, 3, -10.0, 500.0, 7, 1, 0.0, 300.0}, // no radio button checked: mode unchanged
    };
    for (const auto &c : cases) {
        KOLP_SINGLELOAD *r = nullptr;
        SingleLoadItem *l = loadIn(lc11, 0, 0, &r);
        r->inputMode = c.inputMode;
        r->bearingForce = c.bearingForce;
        r->alpha = c.alpha;
        r->holeDiameter = c.hole;
        SingleLoadItemDialog d(nullptr, &model, l->treeItem);
        d.accept();
        EXPECT_EQ(r->inputMode, c.expectedMode) << c.inputMode;
        EXPECT_EQ(r->bearingForce, c.expectedFlag) << c.inputMode;
        EXPECT_DOUBLE_EQ(r->alpha, c.expectedAlpha);
        EXPECT_DOUBLE_EQ(r->holeDiameter, c.expectedHole);
    }
}

TEST_F(LoadDialogs, ChangingTheActionOffersItsLoadCasesAndOkAssignsTheChosenOne)
{
    KOLP_SINGLELOAD *r = nullptr;
    SingleLoadItem *l = loadIn(lc11, 0, 0, &r);
    SingleLoadItemDialog d(nullptr, &model, l->treeItem);
    // Index 1 is action "Q", so the load-case combo must be refilled from "G"'s two entries to the
    // single LF 20.
    d.ui->cob_Einwirkung->setCurrentIndex(1);
    ASSERT_EQ(d.ui->cob_Lastfall->count(), 1);
    EXPECT_EQ(d.ui->cob_Lastfall->currentText(), QStringLiteral("LF 20"));
    d.accept();
    EXPECT_EQ(r->loadCase, 20);
    EXPECT_EQ(l->getId(), 20);
    // Besides the two ids, the item's pointer to its load-case node must move from lc11 to lc20;
    // otherwise the item would still refer to the old node.
    EXPECT_EQ(l->loadCaseItem, lc20);
}

TEST_F(LoadDialogs, LoadCaseMissingFromTheCombosIsKept)
{
    KOLP_SINGLELOAD *r = nullptr;
    SingleLoadItem *l = load(0, 0, &r);  // under the system folder, no action above it
    r->loadCase = 99;
    l->setId(99);
    SingleLoadItemDialog d(nullptr, &model, l->treeItem);
    // The combo does show some load case, although 99 is not among them. The shown entry is only a
    // stand-by here, and OK without a choice by the user must not assign it.
    EXPECT_GT(d.ui->cob_Lastfall->count(), 0);
    d.accept();
    EXPECT_EQ(r->loadCase, 99);
    EXPECT_EQ(l->getId(), 99);

    // A load without a load case takes the one shown.
    KOLP_SINGLELOAD *fresh = nullptr;
    // The counterpart to the load above: nothing is assigned yet, so there is no number to keep,
    // and the first load case of the first action, LF 10, is stored.
    SingleLoadItem *n = load(10, 0, &fresh);
    SingleLoadItemDialog d2(nullptr, &model, n->treeItem);
    d2.accept();
    EXPECT_EQ(d2.ui->cob_Lastfall->currentText(), QStringLiteral("LF 10"));
    EXPECT_EQ(fresh->loadCase, 10);
}

TEST_F(LoadDialogs, RefusesAPositionInsideAnOpeningAndEnablesByMode)
{
    opening(1000, 500, 100, 100);
    KOLP_SINGLELOAD *r = nullptr;
    SingleLoadItem *l = loadIn(lc11, 0, 0, &r);
    // The mode must be set before the dialog is built, since the group boxes are checked without
    // any further step.
    calc_mode = CALC_PLATTE;
    SingleLoadItemDialog d(nullptr, &model, l->treeItem);
    EXPECT_FALSE(d.ui->gbScheibe->isEnabled());
    EXPECT_TRUE(d.ui->gbPlatte->isEnabled());
    d.ui->sb_x->setValue(1030);
    d.ui->sb_y->setValue(550);
    d.ui->sb_fz->setValue(9);
    MessageCatcher msg;
    msg.arm();
    d.accept();
    EXPECT_EQ(msg.text, QStringLiteral("Kollision mit Element: Öffnung 1 vom Typ: Öffnung"));
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(r->x, 0);
    EXPECT_DOUBLE_EQ(r->fz, 0);  // the 9 typed is not taken
    EXPECT_EQ(l->pos(), QPointF(0, 0));
    EXPECT_EQ(l->Fz, 0.0);
}

TEST_F(PointDialogs, DialogsWithoutRecordOpenAndCloseAsCancelled)
{
    // appendRow hands the item over to the model, which deletes it, so the test does not free it.
    auto *bare = new KOLP_TreeItem(QStringLiteral("x"), PointSupportItemType);
    model.item(0)->appendRow(bare);
    // The first pass has a tree item without a record, the second no item at all. The cast is
    // needed because both elements of the braced list must have the same type for the loop to
    // compile.
    for (KOLP_TreeItem *n : {bare, static_cast<KOLP_TreeItem *>(nullptr)}) {
        PointSupportItemDialog ds(nullptr, n);
        ds.accept();
        EXPECT_EQ(ds.result(), QDialog::Rejected);
        // The model is left out together with the item, so the second pass also covers a dialog
        // that has no model to fill its combos from.
        SingleLoadItemDialog dl(nullptr, n ? &model : nullptr, n);
        dl.accept();
        EXPECT_EQ(dl.result(), QDialog::Rejected);
    }
}

// A position typed into the dialog is drawn where it is stored, also in the margin band that a
// drag keeps clear: what is drawn is what the analysis uses.
TEST_F(PointDialogs, DialogPositionIsDrawnWhereItIsStored)
{
    KOLP_POINTSUPPORT *r = nullptr;
    PointSupportItem *s = support(0, 0, &r);
    PointSupportItemDialog d(nullptr, s->treeItem);
    // The coordinate box takes whole numbers only, so the wall's left edge is rounded once and the
    // same number serves for both input and checks.
    const int left = qRound(wall->boundingRect().left());
    d.ui->sb_x->setValue(left + 50);  // inside the margin band
    d.accept();
    EXPECT_DOUBLE_EQ(r->x, left + 50);
    EXPECT_EQ(s->pos().x(), left + 50);
    // Released inside the wall, the item writes its place back.
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    // A mouse event built by hand carries no button, so the left one is named explicitly.
    // sendEvent then delivers the release straight to the item, without a press before it.
    release.setButton(Qt::LeftButton);
    release.setPos(QPointF(0, 0));
    scene.sendEvent(s, &release);
    // The record is compared with the item's own position and not with a fixed number, so the
    // check holds even if the release moves the item.
    EXPECT_DOUBLE_EQ(r->x, s->pos().x());
}
