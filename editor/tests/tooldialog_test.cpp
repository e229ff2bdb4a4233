// The toolbox dialog: the form's start from the stored settings, which fields each mode and
// edge enables, the alignment values sent while editing, Apply, OK, Cancel and Help.
#include "editor/tooldialog.h"
#include "editor/tooldialogform.h"
#include "platform/orvowin/helpview.h"
#include "testdata/support/keptpictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QModelIndex>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

class ToolDialogTest : public ::testing::Test {
protected:
    void SetUp() override { toolBoxSettings = ToolBoxDATA(); }
    void TearDown() override { toolBoxSettings = ToolBoxDATA(); }
};

// The records a dialog sent, by signal.
struct Sent {
    explicit Sent(ToolDialog &d)
    {
        QObject::connect(&d, &ToolDialog::alignChanged, [this](ToolBoxDATA &r) { align << ToolBoxDATA(r); });
        QObject::connect(&d, &ToolDialog::dataChanged, [this](ToolBoxDATA &r) { applied << ToolBoxDATA(r); });
    }
    QList<ToolBoxDATA> align, applied;
};

} // namespace

TEST_F(ToolDialogTest, DefaultsOpenInMoveModeWithOnlyItsColumn)
{
    ToolDialog d(nullptr, nullptr);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Toolbox"));
    EXPECT_TRUE(d.ui->rb_move->isChecked());
    EXPECT_TRUE(d.ui->gb_move->isEnabled());
    EXPECT_FALSE(d.ui->gb_align->isEnabled());
    EXPECT_FALSE(d.ui->gb_rotate->isEnabled());
    EXPECT_EQ(d.ui->sb_alfa->value(), 90);
    for (QSpinBox *b : {d.ui->sb_dx, d.ui->sb_dy, d.ui->sb_ax, d.ui->sb_ay, d.ui->sb_xm, d.ui->sb_ym})
        EXPECT_EQ(b->value(), 0) << b->objectName().toStdString();
    EXPECT_TRUE(d.ui->rb_align_xl->isChecked());
    EXPECT_EQ(d.ui->sb_alfa->maximum(), 360);
    EXPECT_EQ(d.ui->sb_dx->minimum(), -9999);
    EXPECT_EQ(d.ui->sb_dx->singleStep(), 10);

    // The edges choose the alignment field (in the align mode, whose column is enabled).
    d.ui->rb_align->setChecked(true);
    struct Case { QRadioButton *button; bool x; };
    for (const Case &c : {Case{d.ui->rb_align_yo, false}, Case{d.ui->rb_align_yu, false},
                          Case{d.ui->rb_align_xr, true}, Case{d.ui->rb_align_xl, true}}) {
        c.button->setChecked(true);
        EXPECT_EQ(d.ui->sb_ax->isEnabled(), c.x) << c.button->objectName().toStdString();
        EXPECT_EQ(d.ui->lbl_ax->isEnabled(), c.x);
        EXPECT_EQ(d.ui->sb_ay->isEnabled(), !c.x);
        EXPECT_EQ(d.ui->lbl_ay->isEnabled(), !c.x);
    }
    d.show();
    EXPECT_TRUE(keepPicture(d.grab(), "tooldialog.png"));
}

TEST_F(ToolDialogTest, AlignmentValuesGoToTheViewWhileEditing)
{
    ToolDialog d(nullptr, nullptr);
    Sent sent(d);
    d.ui->rb_align->setChecked(true);
    ASSERT_FALSE(sent.align.isEmpty());
    EXPECT_TRUE(sent.align.last().align);
    EXPECT_TRUE(d.ui->gb_align->isEnabled());
    EXPECT_FALSE(d.ui->gb_move->isEnabled());
    const int before = sent.align.size();
    d.ui->sb_ax->setValue(2500);
    ASSERT_EQ(sent.align.size(), before + 1);
    EXPECT_EQ(sent.align.last().alignX, 2500.0);
    EXPECT_EQ(sent.align.last().alignMode, ALIGN_XL);
    d.ui->rb_move->setChecked(true);
    EXPECT_FALSE(sent.align.last().align);
    EXPECT_TRUE(sent.applied.isEmpty());
}

TEST_F(ToolDialogTest, OkKeepsEverythingCancelOnlyTheAppliedShift)
{
    {
        ToolDialog d(nullptr, nullptr);
        d.ui->rb_align->setChecked(true);
        d.ui->rb_align_yu->setChecked(true);
        d.ui->sb_ay->setValue(-700);
        d.accept();
    }
    ToolDialog again(nullptr, nullptr);
    EXPECT_TRUE(again.ui->rb_align->isChecked());
    EXPECT_TRUE(again.ui->rb_align_yu->isChecked());
    EXPECT_EQ(again.ui->sb_ay->value(), -700);

    // Apply in move mode, then Cancel: the shift stays, the mode is the earlier one.
    QModelIndex row;
    {
        ToolDialog d(nullptr, &row);
        Sent sent(d);
        d.ui->rb_move->setChecked(true);
        d.ui->sb_dx->setValue(30);
        d.ui->sb_dy->setValue(-20);
        d.ui->sb_alfa->setValue(45);
        d.ui->buttonBox->button(QDialogButtonBox::Apply)->click();
        ASSERT_EQ(sent.applied.size(), 1);
        const ToolBoxDATA &a = sent.applied[0];
        EXPECT_EQ(a.dx, 30.0);
        EXPECT_EQ(a.dy, -20.0);
        EXPECT_FALSE(a.align);
        EXPECT_EQ(a.move, 1);
        EXPECT_EQ(a.rotate, 0);
        EXPECT_EQ(a.angle, 45.0);
        EXPECT_EQ(a.index, &row);
        d.ui->buttonBox->button(QDialogButtonBox::Apply)->click();
        EXPECT_EQ(sent.applied.size(), 2);  // applied as often as wanted
        d.reject();
    }
    ToolDialog third(nullptr, nullptr);
    EXPECT_EQ(third.ui->sb_dx->value(), 30);
    EXPECT_EQ(third.ui->sb_dy->value(), -20);
    EXPECT_TRUE(third.ui->rb_align->isChecked());
    EXPECT_EQ(third.ui->sb_alfa->value(), 90);
}

TEST_F(ToolDialogTest, HelpOpensItsPageAndKeepsTheDialogOpen)
{
    ToolDialog d(nullptr, nullptr);
    Sent sent(d);
    d.show();
    d.ui->buttonBox->button(QDialogButtonBox::Help)->click();
    ASSERT_TRUE(kvt::helpWindow());
    EXPECT_TRUE(kvt::helpWindow()->isVisible());
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(sent.applied.isEmpty());
    kvt::helpWindow()->close();
}

// OK applies what the dialog shows and closes, as every dialog's OK does: Return (the default
// button) and a click on OK apply once; Apply followed by OK with nothing changed applies once in
// all, a change after Apply is applied by OK; Escape and Cancel apply nothing.
TEST_F(ToolDialogTest, OkAppliesTheValuesShownOnceAndCancelNothing)
{
    enum Close { OkClick, Return, Escape, CancelClick };
    const struct {
        const char *what;
        bool applyFirst;    // Apply pressed before closing
        bool changeAfter;   // the angle changed after that Apply
        Close close;
        QList<double> angles;  // the angles sent, in order
        bool accepted;
    } cases[] = {
        {"OK", false, false, OkClick, {45}, true},
        {"Eingabetaste", false, false, Return, {45}, true},
        {"Anwenden, OK", true, false, OkClick, {45}, true},
        {"Anwenden, Winkel, OK", true, true, OkClick, {45, 30}, true},
        {"Escape", false, false, Escape, {}, false},
        {"Abbrechen", false, false, CancelClick, {}, false},
        {"Anwenden, Abbrechen", true, false, CancelClick, {45}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        toolBoxSettings = ToolBoxDATA();
        ToolDialog d(nullptr, nullptr);
        Sent sent(d);
        d.show();
        d.ui->rb_rotate->setChecked(true);
        d.ui->sb_alfa->setValue(45);
        if (c.close == OkClick && !c.applyFirst) {
            EXPECT_TRUE(keepPicture(d.grab(), QStringLiteral("toolbox_verdrehen.png")));
        }
        if (c.applyFirst)
            d.ui->buttonBox->button(QDialogButtonBox::Apply)->click();
        if (c.changeAfter)
            d.ui->sb_alfa->setValue(30);
        switch (c.close) {
        case OkClick:
            d.ui->buttonBox->button(QDialogButtonBox::Ok)->click();
            break;
        case CancelClick:
            d.ui->buttonBox->button(QDialogButtonBox::Cancel)->click();
            break;
        case Return:
        case Escape: {
            QKeyEvent press(QEvent::KeyPress, c.close == Return ? Qt::Key_Return : Qt::Key_Escape,
                            Qt::NoModifier);
            QApplication::sendEvent(&d, &press);
            break;
        }
        }
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), c.accepted ? QDialog::Accepted : QDialog::Rejected);
        QList<double> angles;
        for (const ToolBoxDATA &r : sent.applied) {
            angles << r.angle;
            EXPECT_EQ(r.rotate, 1);
            EXPECT_EQ(r.move, 0);
        }
        EXPECT_EQ(angles, c.angles);
        // OK keeps the mode for the next opening; Cancel keeps the earlier one.
        EXPECT_EQ(toolBoxSettings.rotate != 0 && toolBoxSettings.move == 0, c.accepted);
    }
}
