// The single load dialog.
#include "editor/singleloaditemdialog.h"

#include "editor/orvospinbox.h"
#include "editor/singleloaditem.h"
#include "editor/singleloaditemdialogform.h"
#include "model/kolpbase.h"
#include "model/kolpdata.h"
#include "model/kolpgeometry.h"
#include "model/kolploads.h"
#include "model/kolptreeitem.h"
#include "model/kolptrees.h"
#include "platform/text/dostext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>

#include <cmath>

SingleLoadItemDialog::SingleLoadItemDialog(QWidget *parent, QStandardItemModel *model,
                                           KOLP_TreeItem *node)
    : ElementItemDialog(parent, node, "singlelast"), ui(new Ui_SingleLoadItemDialog)
{
    item = static_cast<SingleLoadItem *>(sceneItemPointer());
    record = static_cast<KOLP_SINGLELOAD *>(recordPointer());
    ui->setupUi(this);
    limitNameField(ui->le_name);
    ui->gbScheibe->setEnabled(calc_mode == CALC_SCHEIBE || calc_mode == CALC_FALTWERK);
    ui->gbPlatte->setEnabled(calc_mode == CALC_PLATTE || calc_mode == CALC_FALTWERK);
    for (QWidget *w :
         {static_cast<QWidget *>(ui->rb_Load_xy), static_cast<QWidget *>(ui->rb_Load_alfa),
          static_cast<QWidget *>(ui->lb_Fxy), static_cast<QWidget *>(ui->sb_fxy),
          static_cast<QWidget *>(ui->lb_Fxy_2), static_cast<QWidget *>(ui->lb_Fxy_alfa),
          static_cast<QWidget *>(ui->sb_Fxy_alfa), static_cast<QWidget *>(ui->lb_Fxy_alfa_2),
          static_cast<QWidget *>(ui->cb_screwhole), static_cast<QWidget *>(ui->lb_screwhole_d),
          static_cast<QWidget *>(ui->sb_screwhole_d),
          static_cast<QWidget *>(ui->lb_screwhole_d_2)})
        w->setVisible(false);

    setupLoadCaseCombos(model, ui->cob_Einwirkung, ui->cob_Lastfall,
                        record ? record->loadCase : -1);
    if (record) {
        showRelativePosition(ui->sb_x, ui->sb_y, record->x, record->y);
        ui->sb_fx->setValue(record->fx);
        ui->sb_fy->setValue(record->fy);
        ui->sb_fz->setValue(record->fz);
        ui->sb_mx->setValue(record->mx);
        ui->sb_my->setValue(record->my);
        ui->sb_mz->setValue(record->mz);
        if (record->inputMode == 1)
            ui->rb_Load_alfa->setChecked(true);
        else if (record->inputMode == 0)
            ui->rb_Load_xy->setChecked(true);
        ui->sb_Fxy_alfa->setValue(record->alpha);
        ui->sb_screwhole_d->setValue(record->holeDiameter);
        ui->cb_screwhole->setChecked(record->bearingForce != 0);
        ui->le_name->setText(fromDosText(record->name));
    }

    connect(ui->cob_Einwirkung, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SingleLoadItemDialog::update_cob_Lastfall);
    connectHelp(ui->buttonBox);
    adjustSize();
}

SingleLoadItemDialog::~SingleLoadItemDialog()
{
    delete ui;
}

void SingleLoadItemDialog::update_cob_Lastfall(int)
{
    refillLoadCases();
}

void SingleLoadItemDialog::setActivitys()
{
    if (ui->rb_Load_alfa->isChecked()) {
        double fx = 0.0, fy = 0.0;
        polarToXY(ui->sb_Fxy_alfa->value(), ui->sb_fxy->value(), &fx, &fy);
        ui->sb_fx->setValue(fx);
        ui->sb_fy->setValue(fy);
    } else if (ui->rb_Load_xy->isChecked()) {
        double angle = 0.0, f = 0.0;
        xyToPolar(ui->sb_fx->value(), ui->sb_fy->value(), &angle, &f);
        ui->sb_Fxy_alfa->setValue(angle);
        ui->sb_fxy->setValue(f);
    }
    const bool xy = ui->rb_Load_xy->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(ui->lb_Fx), static_cast<QWidget *>(ui->sb_fx),
                       static_cast<QWidget *>(ui->lb_Efx), static_cast<QWidget *>(ui->lb_Fy),
                       static_cast<QWidget *>(ui->sb_fy), static_cast<QWidget *>(ui->lb_Efy)})
        w->setEnabled(xy);
    const bool polar = ui->rb_Load_alfa->isChecked();
    for (QWidget *w :
         {static_cast<QWidget *>(ui->lb_Fxy), static_cast<QWidget *>(ui->sb_fxy),
          static_cast<QWidget *>(ui->lb_Fxy_2), static_cast<QWidget *>(ui->lb_Fxy_alfa),
          static_cast<QWidget *>(ui->sb_Fxy_alfa), static_cast<QWidget *>(ui->lb_Fxy_alfa_2)})
        w->setEnabled(polar);
    const bool hole = ui->cb_screwhole->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(ui->lb_screwhole_d),
                       static_cast<QWidget *>(ui->sb_screwhole_d),
                       static_cast<QWidget *>(ui->lb_screwhole_d_2)})
        w->setEnabled(hole);
}

void SingleLoadItemDialog::accept()
{
    QPointF p;
    if (!pointPositionFree(item, record, ui->sb_x, ui->sb_y, &p))
        return;

    record->x = p.x();
    record->y = p.y();
    if (ui->rb_Load_alfa->isChecked())
        record->inputMode = 1;
    else if (ui->rb_Load_xy->isChecked())
        record->inputMode = 0;
    record->alpha = ui->sb_Fxy_alfa->value();
    record->holeDiameter = ui->sb_screwhole_d->value();
    record->bearingForce = ui->cb_screwhole->isChecked() ? 1 : 0;
    record->fx = ui->sb_fx->value();
    record->fy = ui->sb_fy->value();
    record->fz = ui->sb_fz->value();
    record->mx = ui->sb_mx->value();
    record->my = ui->sb_my->value();
    record->mz = ui->sb_mz->value();
    setDosName(record->name, sizeof record->name, ui->le_name->text());

    item->Fx = record->fx;
    item->Fy = record->fy;
    item->Fz = record->fz;
    item->Mx = record->mx;
    item->My = record->my;
    item->Mz = record->mz;
    applyItemName(item, treeItem, ui->le_name->text());
    item->placeAt(QPointF(record->x, record->y));
    item->update();

    giveChosenLoadCase(item, &item->loadCaseItem, &record->loadCase);
    QDialog::accept();
}
