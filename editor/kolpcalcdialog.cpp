// The calculation settings dialog.
#include "editor/kolpcalcdialog.h"

#include "editor/formbuild.h"
#include "editor/kolpcalcdialogform.h"
#include "nad/nadset.h"
#include "platform/orvowin/helpview.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include <cmath>

namespace {

NaSelectDialogMaker naSelectDialogMaker = nullptr;

// Couples a slider and its spin box both ways.
void couple(QSlider *slider, QSpinBox *box)
{
    QObject::connect(box, QOverload<int>::of(&QSpinBox::valueChanged), slider,
                     &QSlider::setValue);
    QObject::connect(slider, &QSlider::valueChanged, box, &QSpinBox::setValue);
}

} // namespace

void setNaSelectDialogMaker(NaSelectDialogMaker maker)
{
    naSelectDialogMaker = maker;
}

double densityFromScreen(int n)
{
    return double(n - 1) / 99.0 * 7.0 + 1.0;
}

int densityToScreen(double stored)
{
    const double n = (stored - 1.0) * 99.0 / 7.0 + 1.0;
    if (!(n >= 1.0))  // also not a number
        return 1;
    if (n >= 100.0)
        return 100;
    return int(std::lround(n));
}

KolpCalcDialog::KolpCalcDialog(QWidget *parent, double *density, double *minDeltaPoint,
                               int *defaultDensity, int *defaultMinDeltaPoint, double *femRand,
                               int *defaultFemRand, double femRandStandard,
                               int *defaultFemSmooth, double *femSmooth)
    : QDialog(parent), density(density), minDeltaPoint(minDeltaPoint),
      defaultDensity(defaultDensity), defaultMinDeltaPoint(defaultMinDeltaPoint),
      femRand(femRand), defaultFemRand(defaultFemRand), femSmooth(femSmooth),
      defaultFemSmooth(defaultFemSmooth), femRandStandard(femRandStandard),
      ui(new Ui_KolpCalcDialog)
{
    ui->setupUi(this);
    couple(ui->sl_Density, ui->sb_Density);
    couple(ui->sl_minDeltaPoint, ui->sb_minDeltaPoint);
    couple(ui->sl_FemRand, ui->sb_FemRand);
    couple(ui->sl_FemSmooth, ui->sb_FemSmooth);
    for (QCheckBox *box : {ui->cb_defaultDensity, ui->cb_defaultminDeltaPoint,
                           ui->cb_defaultFemRand, ui->cb_defaultFemSmooth})
        connect(box, &QCheckBox::toggled, this, &KolpCalcDialog::set_activity);
    connect(ui->buttonBox, &QDialogButtonBox::clicked, this, &KolpCalcDialog::slotHelp);
    initSettings();

    if (naSelectDialogMaker)
        naSelectDialog = naSelectDialogMaker();
    if (naSelectDialog) {
        connect(naSelectDialog, SIGNAL(naChanged()), this, SLOT(na_select_click()));
        connect(ui->pbNAD, &QPushButton::clicked, naSelectDialog, &QWidget::show);
    } else {
        ui->pbNAD->setEnabled(false);
    }
    adjustSize();
}

KolpCalcDialog::~KolpCalcDialog()
{
    delete naSelectDialog;
    delete ui;
}

void KolpCalcDialog::initSettings()
{
    // The boxes first: a checked box puts its standard value, and the values loaded after it
    // show what is stored.
    ui->cb_defaultDensity->setChecked(*defaultDensity != 0);
    ui->cb_defaultminDeltaPoint->setChecked(*defaultMinDeltaPoint != 0);
    ui->cb_defaultFemRand->setChecked(*defaultFemRand != 0);
    ui->cb_defaultFemSmooth->setChecked(*defaultFemSmooth != 0);
    ui->sb_Density->setValue(densityToScreen(*density));
    ui->sb_minDeltaPoint->setValue(spinBoxInt(*minDeltaPoint));
    ui->sb_FemRand->setValue(spinBoxInt(*femRand));
    ui->sb_FemSmooth->setValue(spinBoxInt(*femSmooth));
}

void KolpCalcDialog::set_activity(int)
{
    struct Row {
        QCheckBox *standard;
        QSlider *slider;
        QSpinBox *box;
        int value;
    };
    const Row rows[] = {
        {ui->cb_defaultDensity, ui->sl_Density, ui->sb_Density, standardDensity},
        {ui->cb_defaultminDeltaPoint, ui->sl_minDeltaPoint, ui->sb_minDeltaPoint,
         standardMinDeltaPoint},
        {ui->cb_defaultFemRand, ui->sl_FemRand, ui->sb_FemRand, spinBoxInt(femRandStandard)},
        {ui->cb_defaultFemSmooth, ui->sl_FemSmooth, ui->sb_FemSmooth, standardFemSmooth},
    };
    for (const Row &row : rows) {
        const bool standard = row.standard->isChecked();
        if (standard)
            row.box->setValue(row.value);
        row.slider->setEnabled(!standard);
        row.box->setEnabled(!standard);
    }
}

void KolpCalcDialog::na_select_click()
{
    activeEc5Nad = getEc5Nad();
}

void KolpCalcDialog::slotHelp(QAbstractButton *button)
{
    if (button == ui->buttonBox->button(QDialogButtonBox::Help))
        Helpview("kolp_calc");
}

void KolpCalcDialog::accept()
{
    // A stored value is written only when its field shows another value than it was opened
    // with: the fields hold whole numbers (the density on its screen scale), and an OK that
    // changed nothing keeps the stored value with all its digits.
    if (ui->sb_Density->value() != densityToScreen(*density))
        *density = densityFromScreen(ui->sb_Density->value());
    if (ui->sb_minDeltaPoint->value() != spinBoxInt(*minDeltaPoint))
        *minDeltaPoint = ui->sb_minDeltaPoint->value();
    if (ui->sb_FemRand->value() != spinBoxInt(*femRand))
        *femRand = ui->sb_FemRand->value();
    if (ui->sb_FemSmooth->value() != spinBoxInt(*femSmooth))
        *femSmooth = ui->sb_FemSmooth->value();
    *defaultDensity = ui->cb_defaultDensity->isChecked() ? 1 : 0;
    *defaultMinDeltaPoint = ui->cb_defaultminDeltaPoint->isChecked() ? 1 : 0;
    *defaultFemRand = ui->cb_defaultFemRand->isChecked() ? 1 : 0;
    *defaultFemSmooth = ui->cb_defaultFemSmooth->isChecked() ? 1 : 0;
    QDialog::accept();
}

void KolpCalcDialog::shrink()
{
    adjustSize();
}
