// The fire-protection board dialog.
#include "editor/brandschutzplattedialog.h"

#include "editor/brandschutzplattedialogform.h"
#include "editor/orvospinbox.h"
#include "platform/orvowin/helpview.h"

#include <QLabel>
#include <QRadioButton>

#include <algorithm>

namespace {

// No board factor goes below this (EN 1995-1-2 gives none smaller for the protections here).
const double minimumBoardFactor = 0.05;

} // namespace

// Gypsum of 12.5 mm gives 1 - 0.225 = 0.775; from about 52.8 mm on the lower limit holds. Rock
// wool of 30 mm gives 1 - 10 / 25 * 0.4 = 0.84, and the sloping part reaches 0.6 exactly at 45 mm,
// so the curve has no step there.
double boardInsulationFactor(int boardType, double d, double otherFactor)
{
    switch (boardType) {
    case BOARD_GYPSUM_TYPE_F:
        return std::max(1.0 - 0.018 * d, minimumBoardFactor);
    case BOARD_ROCK_WOOL:
        return d >= 45.0 ? 0.6 : 1.0 - (d - 20.0) / 25.0 * 0.4;
    default:
        return std::max(otherFactor, minimumBoardFactor);
    }
}

BrandSchutzPlatteDialog::BrandSchutzPlatteDialog(QWidget *parent, int *boardType,
                                                 double *thickness, double *k2)
    : QDialog(parent), ui(new Ui_BrandSchutzPlatteDialog), boardType(boardType),
      thickness(thickness), k2(k2), factor(*k2)
{
    ui->setupUi(this);
    kvt::setHelpTopic(this, "din");  // F1: the check settings it belongs to
    ui->rb_GipsPlatte_Typ_F->setChecked(*boardType == BOARD_GYPSUM_TYPE_F);
    ui->rb_Steinwolle_D20->setChecked(*boardType == BOARD_ROCK_WOOL);
    ui->sb_brnd_platte_d->setValue(*thickness);
    // Called directly because the connections follow only below: the fields set above have not yet
    // triggered a computation.
    setActivitys();
    connect(ui->rb_GipsPlatte_Typ_F, &QRadioButton::toggled, this,
            &BrandSchutzPlatteDialog::setActivitys);
    connect(ui->rb_Steinwolle_D20, &QRadioButton::toggled, this,
            &BrandSchutzPlatteDialog::setActivitys);
    connect(ui->sb_brnd_platte_d, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &BrandSchutzPlatteDialog::setActivitys);
    adjustSize();
}

BrandSchutzPlatteDialog::~BrandSchutzPlatteDialog()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and go with it.
    delete ui;
}

void BrandSchutzPlatteDialog::setActivitys()
{
    int type = -1;
    if (ui->rb_GipsPlatte_Typ_F->isChecked())
        type = BOARD_GYPSUM_TYPE_F;
    else if (ui->rb_Steinwolle_D20->isChecked())
        type = BOARD_ROCK_WOOL;
    // With neither button checked the factor is passed through itself: it keeps its last value, at
    // first the caller's *k2, raised to 0.05 if smaller.
    factor = boardInsulationFactor(type, ui->sb_brnd_platte_d->value(), factor);
    ui->lb_k2->setText(QString::number(factor, 'f', 3));
}

void BrandSchutzPlatteDialog::accept()
{
    *boardType = ui->rb_GipsPlatte_Typ_F->isChecked() ? BOARD_GYPSUM_TYPE_F : BOARD_ROCK_WOOL;
    *thickness = ui->sb_brnd_platte_d->value();
    *k2 = factor;
    // Sent after the three writes, so a directly connected slot already reads the new values.
    emit dirty(true);
    QDialog::accept();
}

void BrandSchutzPlatteDialog::shrink()
{
    adjustSize();
}
