// The fire-protection board dialog and its form: the factor k2 of both board kinds, a caller's
// unknown board type, OK and Cancel, and the form's widgets and texts.
#include "editor/brandschutzplattedialog.h"
#include "editor/brandschutzplattedialogform.h"
#include "editor/orvospinbox.h"
#include "editor/tests/formcheck.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

// Checks a modal editor of fire-protection boards that works on three caller variables passed by
// pointer: board type, thickness d and factor k2. The form is tested alone first, then the dialog
// around it. Opening loads the caller's values and shows k2 with three decimals; a change of kind
// or thickness refreshes that label, while the variables are written only on acceptance, together
// with one dirty(true) signal. The last test turns to the helper that looks for clipped controls
// and proves that it does report them.
TEST(BrandSchutzPlatteDialogForm, WidgetsTextsAndRanges)
{
    QDialog dialog;
    Ui_BrandSchutzPlatteDialog ui;
    ui.setupUi(&dialog);
    EXPECT_EQ(dialog.objectName(), "BrandSchutzPlatteDialog");
    EXPECT_EQ(dialog.size(), QSize(428, 124));
    checkFormRows(dialog, {
        {"BrandSchutzPlatteDialog", "QDialog", "windowTitle", "Brandschutzplatte [*]"},
        {"verticalLayout", "QVBoxLayout", nullptr, {}},
        {"rb_GipsPlatte_Typ_F", "QRadioButton", "text",
         QString::fromUtf8("Gipsplatte Typ F gemäß EC 5, 3.4.3.2 (2)")},
        {"rb_GipsPlatte_Typ_F", "QRadioButton", "checked", false},
        {"rb_Steinwolle_D20", "QRadioButton", "text",
         QString::fromUtf8("Steinwolle mit d ≥ 20 mm, ρ ≥ 26 kg/m², Schmelzpunkt T ≥ 1000°C")},
        {"rb_Steinwolle_D20", "QRadioButton", "checked", false},
        {"horizontalLayout", "QHBoxLayout", nullptr, {}},
        {"label", "QLabel", "text", "Dicke d"},
        {"sb_brnd_platte_d", "ORVOSpinBox", "decimals", 1},
        {"sb_brnd_platte_d", "ORVOSpinBox", "minimum", 1.0},
        {"sb_brnd_platte_d", "ORVOSpinBox", "maximum", 9999.0},
        {"sb_brnd_platte_d", "ORVOSpinBox", "singleStep", 1.0},
        {"sb_brnd_platte_d", "ORVOSpinBox", "alignment",
         int(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter)},
        {"lb_k2", "QLabel", "text", "-"},
        {"buttonBox", "QDialogButtonBox", "standardButtons",
         int(QDialogButtonBox::Ok | QDialogButtonBox::Cancel)},
    });
    EXPECT_TRUE(ui.lb_k2->font().bold());
    EXPECT_EQ(ui.lb_k2->font().family(), "Arial");
    EXPECT_EQ(ui.label->font().pointSize(), 10);
    EXPECT_TRUE(ui.lb_k2a->text().contains(QString::fromUtf8("mm ⇒ ")));
    EXPECT_TRUE(ui.lb_k2a->text().contains("vertical-align:sub;\">2<"));
    // The two kinds exclude each other through their common parent.
    ui.rb_GipsPlatte_Typ_F->setChecked(true);
    // Gypsum has to be checked first: both buttons start unchecked, so without that step the
    // expectation below would hold even if the two did not exclude each other.
    ui.rb_Steinwolle_D20->setChecked(true);
    EXPECT_FALSE(ui.rb_GipsPlatte_Typ_F->isChecked());
}

TEST(BrandSchutzPlatteDialog, FactorOfBothBoardKinds)
{
    struct Case {
        int type;
        double d;
        const char *shown;
    };
    // Type 0 follows 1 - 0.018 * d with a floor of 0.05, so 52.7 mm gives 1 - 0.9486 = 0.0514.
    // Type 1 follows 1 - (d - 20) / 25 * 0.4 and stays at 0.6 from 45 mm on; 10 mm gives 1 + 0.16.
    const Case cases[] = {
        {0, 15.0, "0.730"},  // 1 - 0.018 * 15
        {0, 52.7, "0.051"},  // just above the floor
        {0, 52.8, "0.050"},  // 1 - 0.9504 falls below 0.05
        {0, 60.0, "0.050"},
        {1, 20.0, "1.000"},
        {1, 32.5, "0.800"},  // 1 - 12.5 / 25 * 0.4
        {1, 45.0, "0.600"},
        {1, 100.0, "0.600"},
        {1, 10.0, "1.160"},  // the rock wool line is not limited below 20 mm
    };
    for (const Case &c : cases) {
        int type = c.type;
        // The starting k2 of 0.3 matches no row of the table, so a right label shows that the
        // factor was computed from type and d rather than taken from the caller.
        double d = c.d, k2 = 0.3;
        BrandSchutzPlatteDialog dialog(nullptr, &type, &d, &k2);
        EXPECT_EQ(dialog.ui->lb_k2->text(), c.shown) << c.type << " " << c.d;
        QSignalSpy dirty(&dialog, SIGNAL(dirty(bool)));
        dialog.ui->buttonBox->button(QDialogButtonBox::Ok)->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(type, c.type);
        // The thickness field keeps one decimal, which is why values such as 52.7 come back
        // unchanged.
        EXPECT_DOUBLE_EQ(d, c.d);
        // The stored factor is not rounded like the label, hence a tolerance of half the last
        // digit shown: 0.0514 against 0.051 differs by 0.0004.
        EXPECT_NEAR(k2, c.shown ? QString(c.shown).toDouble() : 0.0, 0.0005);
        // Stops here if no signal came, as the next line reads the first entry of the list.
        ASSERT_EQ(dirty.count(), 1);
        EXPECT_TRUE(dirty.at(0).at(0).toBool());
    }
}

TEST(BrandSchutzPlatteDialog, ChangingKindAndThicknessFollowsAtOnce)
{
    int type = 0;
    double d = 15.0, k2 = 0.73;
    BrandSchutzPlatteDialog dialog(nullptr, &type, &d, &k2);
    dialog.ui->rb_Steinwolle_D20->setChecked(true);
    EXPECT_EQ(dialog.ui->lb_k2->text(), "1.080");  // 1 - (15 - 20) / 25 * 0.4
    dialog.ui->sb_brnd_platte_d->setValue(30.0);
    EXPECT_EQ(dialog.ui->lb_k2->text(), "0.840");
    EXPECT_EQ(type, 0);  // nothing reaches the caller before OK
    EXPECT_DOUBLE_EQ(k2, 0.73);
    dialog.accept();
    EXPECT_EQ(type, 1);
    EXPECT_DOUBLE_EQ(d, 30.0);
    EXPECT_DOUBLE_EQ(k2, 1.0 - 10.0 / 25.0 * 0.4);
}

TEST(BrandSchutzPlatteDialog, UnknownTypeOpensWithoutKindAndStoresRockWool)
{
    for (double callerK2 : {0.0, 0.02, 0.4}) {
        int type = 7;
        double d = 18.0, k2 = callerK2;
        BrandSchutzPlatteDialog dialog(nullptr, &type, &d, &k2);
        EXPECT_FALSE(dialog.ui->rb_GipsPlatte_Typ_F->isChecked());
        EXPECT_FALSE(dialog.ui->rb_Steinwolle_D20->isChecked());
        // Without a known kind there is no formula to apply, so the caller's own k2 is shown,
        // lifted to the floor: 0.0 and 0.02 become 0.05, 0.4 stays.
        const double raised = callerK2 < 0.05 ? 0.05 : callerK2;
        EXPECT_EQ(dialog.ui->lb_k2->text(), QString::number(raised, 'f', 3));
        dialog.accept();
        EXPECT_EQ(type, 1);
        // Although type 1 is stored, k2 is not recomputed for it; the rock wool formula at 18 mm
        // would give 1.032.
        EXPECT_DOUBLE_EQ(k2, raised);
        EXPECT_DOUBLE_EQ(d, 18.0);
    }
}

TEST(BrandSchutzPlatteDialog, CancelLeavesTheCallersValues)
{
    int type = 0;
    double d = 15.0, k2 = 0.73;
    BrandSchutzPlatteDialog dialog(nullptr, &type, &d, &k2);
    QSignalSpy dirty(&dialog, SIGNAL(dirty(bool)));
    dialog.ui->sb_brnd_platte_d->setValue(40.0);
    // Both inputs now differ from the caller's, and accepting them would store type 1, 40 mm and
    // 0.68.
    dialog.ui->rb_Steinwolle_D20->setChecked(true);
    dialog.ui->buttonBox->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(type, 0);
    EXPECT_DOUBLE_EQ(d, 15.0);
    EXPECT_DOUBLE_EQ(k2, 0.73);
    EXPECT_EQ(dirty.count(), 0);
}

TEST(BrandSchutzPlatteDialog, Picture)
{
    int type = 0;
    double d = 12.5, k2 = 0.0;
    BrandSchutzPlatteDialog dialog(nullptr, &type, &d, &k2);
    saveDialogPicture(dialog, "brandschutzplattedialog.png");
}

// The picture check of the dialogs sees a control cut off at the edge and a label too narrow
// for its text.
TEST(BrandSchutzPlatteDialog, PictureCheckSeesCutOffControls)
{
    QWidget w;
    w.resize(100, 50);
    QPushButton button(QStringLiteral("OK"), &w);
    button.setGeometry(10, 10, 40, 25);
    w.show();
    EXPECT_GT(expectControlsWhole(w), 0);  // whole: no failure
    button.setGeometry(80, 10, 40, 25);     // 20 px beyond the right edge
    EXPECT_NONFATAL_FAILURE(expectControlsWhole(w), "cut off by its QWidget");
    // Back inside the window, because the last expectation accepts exactly one failure and the
    // clipped button would add a second.
    button.setGeometry(10, 10, 40, 25);
    QLabel label(QStringLiteral("Brandschutzbekleidung"), &w);
    // The label ends at x = 40 and y = 48, within the 100 x 50 window, so only its text can be
    // what is cut off.
    label.setGeometry(10, 36, 30, 12);
    // A child created after its parent was shown stays hidden until it is shown itself.
    label.show();
    EXPECT_NONFATAL_FAILURE(expectControlsWhole(w), "text cut off: \"Brandschutzbekleidung\"");
}
