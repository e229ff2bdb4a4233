// The joint as the dialog's form describes it: the form into a joint record (the dialog's own
// or a scratch record for the live values), the connection type of the buttons, and the
// automatic spring values of that joint in the spring boxes set to "auto".
#include "editor/fugeitemdialog.h"

#include "editor/fugeitemdialogform.h"
#include "editor/orvospinbox.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "platform/text/dostext.h"

#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

int FugeItemDialog::connectionTypeFromDialog() const
{
    const QRadioButton *const types[] = {ui->rbDeckOben,  ui->rbDeckUnten,  ui->rbDeckBeidseitg,
                                         ui->rbSLOT,      ui->rbX_FIX_C45, ui->rbX_FIX_C90,
                                         ui->rbVollgewinde};
    for (int type = 0; type < int(std::size(types)); ++type)
        if (types[type]->isChecked())
            return type;
    return -1;
}

void FugeItemDialog::writeToJoint(KOLP_FUGE *joint)
{
    KOLP_FUGE *target = joint ? joint : fuge;
    if (!target)
        return;
    if (joint) {
        const double x0 = meba95_data.inputOriginX, y0 = meba95_data.inputOriginY;
        joint->x1 = ui->sb_xa->value() + x0;
        joint->y1 = ui->sb_ya->value() + y0;
        joint->x2 = ui->sb_xe->value() + x0;
        joint->y2 = ui->sb_ye->value() + y0;
    }
    readFastenerSettings(&target->fastener);

    target->connectionType = connectionTypeFromDialog();
    target->spacing = ui->sb_Vm_a1->value();
    target->rowSpacing = ui->sb_Vm_a2->value();
    target->rowCount = ui->cob_reihig->currentData(Qt::UserRole).toInt();
    target->boardWidth = ui->sb_deck_b->value();
    target->boardThickness = ui->sb_deck_t->value();
    target->boardMaterial = boardMaterialOfForm(target->boardMaterial);
    target->boardGrade = ui->cobDecklageGuete->currentData(Qt::UserRole).toInt();
    target->slotGap = ui->sb_tgap->value();
    target->slotDepth = ui->sb_bin->value();
    target->autoEdgeDistance = ui->cb_Vm_rand->isChecked() ? 1 : 0;
    target->edgeDistance = ui->sb_VM_rand->value();
    target->boardCrosswise = ui->rb_deckbrett_para->isChecked() ? 0 : 1;
    target->autoA1 = ui->cb_Vm_a1->isChecked() ? 1 : 0;
    target->autoA2 = ui->cb_Vm_a2->isChecked() ? 1 : 0;
    target->autoBoard = ui->cbDeckbrett_min->isChecked() ? 1 : 0;
    // The minima the values stay below, as OK's question let them (a joint not designed keeps
    // none: it is not rated).
    double below[3] = {0.0, 0.0, 0.0};
    if (ui->cb_Bemessung->isChecked())
        minimaBelow(below);
    target->keptMinA1 = below[0];
    target->keptMinA2 = below[1];
    target->keptMinBoardWidth = below[2];
    if (ui->rbVmBeidseitig->isChecked())
        target->twoSides.staggered = 0;
    else if (ui->rbVmWechselseitig->isChecked())
        target->twoSides.staggered = 1;

    // The edge distance in the board by the fastener rules; the first row's distance from the
    // joint edge never below its minimum: the rows' lever z = 2 e + (n - 1) a needs it.
    double boardEdge = 0.0, jointEdge = 0.0;
    computeMinBoardWidth(&boardEdge, &jointEdge);
    target->minEdgeDistance = boardEdge;
    target->edgeDistance = std::max(target->edgeDistance, jointEdge);
}

void FugeItemDialog::showCmnNotice(KOLP_FUGE *scratch)
{
    // A designed joint nearly rigid about the normal in the in-plane modes: what that means, with
    // the connection's own stiffness that "auto" would take.
    const bool inPlane = calc_mode == CALC_SCHEIBE || calc_mode == CALC_FALTWERK;
    scratch->bemessen = ui->cb_Bemessung->isChecked() ? 1 : 0;
    scratch->modeCmn = ui->cmn.mode(FUGE_FEDER_FREI);
    scratch->userCmn = ui->sb_Feder_cmn->value();
    const std::string notice = inPlane ? scratch->rigidCmnNotice() : std::string();
    ui->lb_Feder_cmn_starr->setText(fromDosText(notice.c_str()));
    ui->lb_Feder_cmn_starr->setVisible(!notice.empty());
}

void FugeItemDialog::showCmnNotice()
{
    auto scratch = std::make_unique<KOLP_FUGE>(0.0, 0.0, 0.0, 0.0, 0, nullptr);
    writeToJoint(scratch.get());
    showCmnNotice(scratch.get());
}

void FugeItemDialog::cal_federn()
{
    // A scratch joint where the form would put it (it draws a running element number).
    auto scratch = std::make_unique<KOLP_FUGE>(0.0, 0.0, 0.0, 0.0, 0, nullptr);
    writeToJoint(scratch.get());
    showCmnNotice(scratch.get());
    if (!ui->cb_Bemessung->isChecked())
        return;
    auto show = [](const FugeSpringRow &row, double value) {
        if (row.automatic->isChecked())
            row.value->setValue(value);
    };
    // In the units of the fields' labels (kN/m2, kNm/m), as the analysis and the print use them.
    if (calc_mode == CALC_SCHEIBE || calc_mode == CALC_FALTWERK) {
        show(ui->cpl, scratch->automaticSpring(FUGE_AXIS_PL));
        show(ui->cpm, scratch->automaticSpring(FUGE_AXIS_PM));
        show(ui->cmn, scratch->automaticSpring(FUGE_AXIS_MN));
    }
    if (calc_mode == CALC_PLATTE || calc_mode == CALC_FALTWERK) {
        show(ui->cpn, scratch->automaticSpring(FUGE_AXIS_PN));
        show(ui->cml, scratch->automaticSpring(FUGE_AXIS_ML));
        show(ui->cmm, scratch->automaticSpring(FUGE_AXIS_MM));
    }
}
