// The calculation settings dialog and its form: the density scale both ways, the "standard"
// boxes, the coupled sliders, OK, Cancel, Help and the annex selection.
#include "editor/kolpcalcdialog.h"
#include "editor/kolpcalcdialogform.h"
#include "editor/tests/fakenaselect.h"
#include "editor/tests/formcheck.h"
#include "model/kolpdata.h"
#include "nad/nadset.h"
#include "platform/orvowin/helpview.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The eight stored values the wall settings dialog hands over, with their defaults of a new
// project, and the dialog on them.
struct Stored {
    // The dialog receives the addresses of these members, so a Stored must be declared before the
    // dialog and outlive it. Several tests open a second dialog on the same object to see what the
    // first one has stored.
    double density = 2.0;
    double minDeltaPoint = 10.0;
    int defaultDensity = 0;
    int defaultMinDeltaPoint = 0;
    double femRand = 20.0;
    int defaultFemRand = 0;
    int defaultFemSmooth = 0;
    double femSmooth = 0.0;
    double femRandStandard = 20.0;

    // Each call makes a new dialog without a parent, so the caller owns it; the tests put it into
    // a unique_ptr.
    KolpCalcDialog *open()
    {
        return new KolpCalcDialog(nullptr, &density, &minDeltaPoint, &defaultDensity,
                                  &defaultMinDeltaPoint, &femRand, &defaultFemRand,
                                  femRandStandard, &defaultFemSmooth, &femSmooth);
    }
};

} // namespace

TEST(KolpCalcDialogForm, BareFormWidgetsTextsAndRanges)
{
    QDialog dialog;
    Ui_KolpCalcDialog ui;
    ui.setupUi(&dialog);
    EXPECT_EQ(dialog.size(), QSize(668, 220));
    EXPECT_FALSE(dialog.windowIcon().isNull());
    EXPECT_EQ(dialog.font().family(), "Arial");
    // Rows with nullptr name no property to compare. Enum and flag values are cast to int so that
    // they fit the same table as numbers and texts.
    checkFormRows(dialog, {
        {"KolpCalcDialog", "QDialog", "windowTitle", "Berechnungseinstellungen"},
        {"verticalLayout", "QVBoxLayout", nullptr, {}},
        {"gridLayout", "QGridLayout", nullptr, {}},
        {"horizontalLayout", "QHBoxLayout", nullptr, {}},
        {"label", "QLabel", "text", "Netzdichte [-]"},
        {"label_2", "QLabel", "text", "minimaler Knotenabstand [mm]"},
        {"label_3", "QLabel", "text", "minimaler Objektabstand [mm]"},
        {"label_4", "QLabel", "text", QString::fromUtf8("Glättungsradius für Gaußglättung [mm]")},
        {"sl_Density", "QSlider", "minimum", 4}, {"sl_Density", "QSlider", "maximum", 100},
        {"sl_Density", "QSlider", "tickInterval", 10},
        {"sl_Density", "QSlider", "minimumSize", QSize(200, 0)},
        {"sl_Density", "QSlider", "tickPosition", int(QSlider::TicksBothSides)},
        {"sl_Density", "QSlider", "orientation", int(Qt::Horizontal)},
        {"sl_minDeltaPoint", "QSlider", "minimum", 5},
        {"sl_minDeltaPoint", "QSlider", "maximum", 200},
        {"sl_FemRand", "QSlider", "minimum", 10}, {"sl_FemRand", "QSlider", "maximum", 999},
        {"sl_FemRand", "QSlider", "tickInterval", 100},
        {"sl_FemSmooth", "QSlider", "minimum", 0}, {"sl_FemSmooth", "QSlider", "maximum", 200},
        {"sb_Density", "QSpinBox", "value", 4}, {"sb_Density", "QSpinBox", "minimum", 4},
        {"sb_Density", "QSpinBox", "maximum", 100},
        {"sb_minDeltaPoint", "QSpinBox", "value", 5},
        {"sb_minDeltaPoint", "QSpinBox", "minimum", 5},
        {"sb_minDeltaPoint", "QSpinBox", "maximum", 100},
        {"sb_FemRand", "QSpinBox", "value", 10}, {"sb_FemRand", "QSpinBox", "maximum", 999},
        {"sb_FemSmooth", "QSpinBox", "value", 0}, {"sb_FemSmooth", "QSpinBox", "maximum", 200},
        {"sb_FemSmooth", "QSpinBox", "alignment",
         int(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter)},
        {"cb_defaultDensity", "QCheckBox", "text", "standard"},
        {"cb_defaultDensity", "QCheckBox", "checked", false},
        {"cb_defaultminDeltaPoint", "QCheckBox", "checked", false},
        {"cb_defaultFemRand", "QCheckBox", "checked", false},
        {"cb_defaultFemSmooth", "QCheckBox", "text", "standard"},
        {"cb_defaultFemSmooth", "QCheckBox", "checked", false},
        {"pbNAD", "QPushButton", "text", ""}, {"pbNAD", "QPushButton", "iconSize", QSize(31, 29)},
        {"buttonBox", "QDialogButtonBox", "standardButtons",
         int(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help)},
    });
    EXPECT_FALSE(ui.pbNAD->icon().isNull());
    // Grid places: label, slider, spin box, check box per row.
    EXPECT_EQ(ui.gridLayout->itemAtPosition(1, 1)->widget(), ui.sl_minDeltaPoint);
    // itemAtPosition takes the row first and then the column, both counted from 0.
    EXPECT_EQ(ui.gridLayout->itemAtPosition(2, 2)->widget(), ui.sb_FemRand);
    EXPECT_EQ(ui.gridLayout->itemAtPosition(3, 3)->widget(), ui.cb_defaultFemSmooth);
    // The spin box ends at 100 although its slider runs to 200, so 250 is cut to 100.
    ui.sb_minDeltaPoint->setValue(250);
    EXPECT_EQ(ui.sb_minDeltaPoint->value(), 100);
}

// The screen shows the densities 1 to 8 as the whole numbers 1 to 100: screen = (density - 1) / 7
// * 99 + 1, and the inverse for the way back.
TEST(KolpCalcDialog, DensityScaleBothWays)
{
    EXPECT_EQ(densityToScreen(1.0), 1);
    EXPECT_EQ(densityToScreen(8.0), 100);
    EXPECT_EQ(densityToScreen(2.0), 15);  // 99 / 7 + 1 = 15.14
    EXPECT_DOUBLE_EQ(densityFromScreen(15), 14.0 / 99.0 * 7.0 + 1.0);
    // Values outside 1 to 8 and not-a-number must end at one of the two limits; which one is left
    // open.
    for (double bad : {0.0, -3.0, 9.5, std::nan("")})
        EXPECT_TRUE(densityToScreen(bad) == 1 || densityToScreen(bad) == 100) << bad;

    Stored s;
    // The same Stored serves the whole loop, so each dialog opens on the density of the previous
    // pass. The shown number therefore changes in every pass (first from 15 to 4, then by one),
    // and OK really writes. The second dialog checks that the stored fraction comes back as the
    // same n.
    for (int n = KolpCalcDialog::minimumDensity; n <= 100; ++n) {
        std::unique_ptr<KolpCalcDialog> d(s.open());
        d->ui->sb_Density->setValue(n);
        d->accept();
        // ASSERT ends the loop at the first density out of range.
        ASSERT_GE(s.density, 1.0);
        ASSERT_LE(s.density, 8.0);
        std::unique_ptr<KolpCalcDialog> again(s.open());
        EXPECT_EQ(again->ui->sb_Density->value(), n);
        EXPECT_EQ(again->ui->sl_Density->value(), n);
    }
}

TEST(KolpCalcDialog, EveryOfferedValueIsTheValueUsed)
{
    // The net generator raises a density below 1.2 to 1.2: the screen values 1, 2, 3 are 1.00,
    // 1.07, 1.14 (one net), 4 is 1 + 3 / 99 * 7 = 1.21, the first of a net of its own.
    EXPECT_LT(densityFromScreen(KolpCalcDialog::minimumDensity - 1), 1.2);
    // Together with the line before, this fixes the minimum exactly: one step lower would be below
    // 1.2, the minimum itself is not.
    EXPECT_GE(densityFromScreen(KolpCalcDialog::minimumDensity), 1.2);
    // The reader raises a stored node distance below 5 mm to 5 mm.
    EXPECT_EQ(KolpCalcDialog::minimumMinDeltaPoint, 5);
    Stored s;
    std::unique_ptr<KolpCalcDialog> d(s.open());
    // Both boxes get values below their range: 1 and 3 for the density, 2 and 4 for the node
    // distance. They must end at 4 and 5, and the sliders must show the same.
    for (int typed : {1, 3}) {
        d->ui->sb_Density->setValue(typed);
        EXPECT_EQ(d->ui->sb_Density->value(), 4);
        EXPECT_EQ(d->ui->sl_Density->value(), 4);
        d->ui->sb_minDeltaPoint->setValue(typed + 1);
        EXPECT_EQ(d->ui->sb_minDeltaPoint->value(), 5);
        EXPECT_EQ(d->ui->sl_minDeltaPoint->value(), 5);
    }
    d->accept();
    EXPECT_DOUBLE_EQ(s.density, 1.0 + 3.0 / 99.0 * 7.0);
    EXPECT_EQ(s.minDeltaPoint, 5.0);

    // Typed below the range, the boxes keep a value they offer: Return, Tab, a click on OK.
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Tab), -1}) {
        SCOPED_TRACE(key);
        Stored typed;
        std::unique_ptr<KolpCalcDialog> t(typed.open());
        t->show();
        for (QSpinBox *box : {t->ui->sb_Density, t->ui->sb_minDeltaPoint}) {
            box->setFocus();
            // Selecting the old text makes the typed digit replace it. Without this the 3 would be
            // added to the existing number and could give a valid value.
            box->selectAll();
            // 3 is below both minimums but can be the beginning of a valid number such as 30, so
            // the box accepts the key and has to settle the value later, on the key that follows,
            // on losing the focus or on OK.
            QTest::keyClicks(box, QStringLiteral("3"));
            if (key >= 0)
                QTest::keyClick(box, Qt::Key(key));
        }
        t->ui->buttonBox->button(QDialogButtonBox::Ok)->click();
        // Checks only the lower bound, since it does not matter here which offered value the box
        // falls back to.
        EXPECT_GE(typed.density, densityFromScreen(KolpCalcDialog::minimumDensity));
        EXPECT_GE(typed.minDeltaPoint, 5.0);
    }

    // Open and OK keep a stored density that the screen rounds (2.0 shows as 15, 1.99).
    Stored untouched;
    std::unique_ptr<KolpCalcDialog> again(untouched.open());
    EXPECT_EQ(again->ui->sb_Density->value(), 15);
    again->accept();
    EXPECT_EQ(untouched.density, 2.0);
    EXPECT_EQ(untouched.minDeltaPoint, 10.0);
}

TEST(KolpCalcDialog, StandardBoxesPutTheirValuesAndLockTheRow)
{
    KOLP_WAND wall;
    wall.userLayup = 1;
    // Pairs of total layup thickness and the expected standard distance: 140 gives 20, and 10
    // gives 10, which is also the lowest value of the slider.
    for (const auto &c : {std::make_pair(140.0, 20), std::make_pair(10.0, 10)}) {
        wall.layup.d_gesamt = c.first;
        Stored s;
        // 300 differs from both standards, so the jump to the standard value is visible when the
        // box is checked.
        s.femRand = 300.0;
        s.femRandStandard = wall.calcLayupLimit();
        std::unique_ptr<KolpCalcDialog> d(s.open());
        EXPECT_TRUE(d->ui->sb_FemRand->isEnabled());
        EXPECT_EQ(d->ui->sb_FemRand->value(), 300);
        d->ui->cb_defaultFemRand->setChecked(true);
        EXPECT_EQ(d->ui->sb_FemRand->value(), c.second) << c.first;
        EXPECT_EQ(d->ui->sl_FemRand->value(), std::max(c.second, 10));
        EXPECT_FALSE(d->ui->sb_FemRand->isEnabled());
        EXPECT_FALSE(d->ui->sl_FemRand->isEnabled());
        // Unchecking unlocks the row again; the value it then holds is not checked here.
        d->ui->cb_defaultFemRand->setChecked(false);
        EXPECT_TRUE(d->ui->sb_FemRand->isEnabled());
        EXPECT_TRUE(d->ui->sl_FemRand->isEnabled());
    }

    Stored s;
    // These values differ from their standards, so each check box has to move its row: the density
    // from 100 to 15, the node distance from 50 to 10, the smoothing from 120 to 0.
    s.density = 8.0;
    s.minDeltaPoint = 50.0;
    s.femSmooth = 120.0;
    std::unique_ptr<KolpCalcDialog> d(s.open());
    d->ui->cb_defaultDensity->setChecked(true);
    d->ui->cb_defaultminDeltaPoint->setChecked(true);
    d->ui->cb_defaultFemSmooth->setChecked(true);
    EXPECT_EQ(d->ui->sb_Density->value(), 15);
    EXPECT_EQ(d->ui->sb_minDeltaPoint->value(), 10);
    EXPECT_EQ(d->ui->sb_FemSmooth->value(), 0);
    EXPECT_EQ(d->ui->sl_FemSmooth->value(), 0);
    d->accept();
    // The density row has changed, so OK writes the value of the screen number, 1.9899 for 15, and
    // not an exact 2.0.
    EXPECT_DOUBLE_EQ(s.density, 14.0 / 99.0 * 7.0 + 1.0);
    EXPECT_EQ(s.minDeltaPoint, 10.0);
    EXPECT_EQ(s.femSmooth, 0.0);
    EXPECT_EQ(s.defaultDensity, 1);
    EXPECT_EQ(s.defaultMinDeltaPoint, 1);
    // The box for the edge distance was not touched in this dialog, so its flag stays 0 while the
    // other three become 1.
    EXPECT_EQ(s.defaultFemRand, 0);
    EXPECT_EQ(s.defaultFemSmooth, 1);
}

// Loading a set flag must lock the row without putting the standard value: the stored 30 stays,
// whereas checking the box by hand would put 0. An OK afterwards keeps both the value and the
// flag.
TEST(KolpCalcDialog, OpeningWithStandardShowsTheStoredValueLocked)
{
    Stored s;
    s.defaultFemSmooth = 1;
    s.femSmooth = 30.0;
    std::unique_ptr<KolpCalcDialog> d(s.open());
    EXPECT_TRUE(d->ui->cb_defaultFemSmooth->isChecked());
    EXPECT_EQ(d->ui->sb_FemSmooth->value(), 30);
    EXPECT_FALSE(d->ui->sb_FemSmooth->isEnabled());
    EXPECT_FALSE(d->ui->sl_FemSmooth->isEnabled());
    // The lock belongs to one row; the density stays editable.
    EXPECT_TRUE(d->ui->sb_Density->isEnabled());
    d->accept();
    EXPECT_EQ(s.femSmooth, 30.0);
    EXPECT_EQ(s.defaultFemSmooth, 1);
}

// The field shows whole millimetres; an OK without a change keeps the stored 12.7 (and the
// density 2.0, shown as 15 on the screen's scale, which would come back as 1 + 14/99 x 7 =
// 1.9899), a changed field writes its value.
TEST(KolpCalcDialog, NodeDistanceIsBoundedAndKeptUnlessChanged)
{
    Stored s;
    s.minDeltaPoint = 12.7;
    s.density = 2.0;
    std::unique_ptr<KolpCalcDialog> d(s.open());
    // The fraction is cut off, not rounded, so 12.7 shows as 12.
    EXPECT_EQ(d->ui->sb_minDeltaPoint->value(), 12);
    EXPECT_EQ(d->ui->sb_Density->value(), 15);
    d->accept();
    EXPECT_EQ(s.minDeltaPoint, 12.7);
    EXPECT_EQ(s.density, 2.0);

    std::unique_ptr<KolpCalcDialog> again(s.open());
    // 170 is valid for the slider but not for the box, which stops at 100. OK stores the value of
    // the box.
    again->ui->sl_minDeltaPoint->setValue(170);
    EXPECT_EQ(again->ui->sb_minDeltaPoint->value(), 100);
    again->accept();
    EXPECT_EQ(s.minDeltaPoint, 100.0);
}

// Changes two numbers and one check box, then opens Help and cancels. Neither button may write
// through the pointers, so all three keep their values from before.
TEST(KolpCalcDialog, CancelWritesNothingAndHelpOpensItsPage)
{
    Stored s;
    s.femRand = 55.0;
    std::unique_ptr<KolpCalcDialog> d(s.open());
    d->ui->sb_Density->setValue(80);
    d->ui->sb_FemRand->setValue(400);
    d->ui->cb_defaultminDeltaPoint->setChecked(true);
    d->ui->buttonBox->button(QDialogButtonBox::Help)->click();
    // The window is dereferenced next, so a missing one has to end the test here.
    ASSERT_TRUE(kvt::helpWindow());
    EXPECT_TRUE(kvt::helpWindow()->isVisible());
    EXPECT_EQ(kvt::helpTopicShown(), QStringLiteral("kolp_calc"));
    kvt::helpWindow()->close();
    d->ui->buttonBox->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_EQ(s.density, 2.0);
    EXPECT_EQ(s.femRand, 55.0);
    EXPECT_EQ(s.defaultMinDeltaPoint, 0);
}

namespace {

// Registered below as the maker of the selection dialog. It has to return a new widget on each
// call.
QWidget *makeFakeNaSelect()
{
    return new FakeNaSelect;
}

} // namespace

// The button for the annex is usable only when a maker is registered at the time the dialog is
// constructed. The first block therefore relies on no earlier test having left one behind.
TEST(KolpCalcDialog, AnnexButtonFollowsTheSelectionDialog)
{
    Stored s;
    {
        std::unique_ptr<KolpCalcDialog> d(s.open());
        EXPECT_FALSE(d->ui->pbNAD->isEnabled());
        EXPECT_EQ(d->naSelectDialog, nullptr);
    }
    setNaSelectDialogMaker(makeFakeNaSelect);
    {
        std::unique_ptr<KolpCalcDialog> d(s.open());
        ASSERT_TRUE(d->naSelectDialog);
        EXPECT_TRUE(d->ui->pbNAD->isEnabled());
        d->ui->pbNAD->click();
        EXPECT_TRUE(d->naSelectDialog->isVisible());
        // activeEc5Nad is a global. It is set to null so that the assignment made in answer to the
        // signal can be seen, and put back afterwards for the other tests.
        NadEc5Params *before = activeEc5Nad;
        activeEc5Nad = nullptr;
        // Emits the signal in place of a user's choice. The cast is needed because the dialog
        // holds the pointer as a base type; it is valid because the registered maker creates a
        // FakeNaSelect.
        emit static_cast<FakeNaSelect *>(d->naSelectDialog)->naChanged();
        EXPECT_EQ(activeEc5Nad, getEc5Nad());
        EXPECT_TRUE(activeEc5Nad);
        activeEc5Nad = before;
        d->reject();
        EXPECT_EQ(s.density, 2.0);
    }
    // Removes the maker again, so that dialogs opened in later tests start without a selection
    // dialog.
    setNaSelectDialogMaker(nullptr);
}

TEST(KolpCalcDialog, Picture)
{
    Stored s;
    // One row opens with its standard box checked, so the picture shows a locked row next to
    // editable ones.
    s.defaultFemRand = 1;
    std::unique_ptr<KolpCalcDialog> d(s.open());
    saveDialogPicture(*d, "kolpcalcdialog.png");
}
