// The small rules of the joint dialog's fastener inputs: washer diameters while "automatisch"
// is ticked, the length range of the user's nail, staple or screw by splice board and panel,
// f_u,k of the chosen steel grade, the "vorgebohrt" pair that can also be emptied, and the
// head-end thread length of the user's ASSY and SPAX screws.
#include "editor/fugeitemdialog.h"

#include "editor/fugeitemdialogform.h"
#include "editor/orvospinbox.h"
#include "editor/vmpanels.h"
#include "Meba76qt/clt/kolpaufbau.h"
#include "Meba76qt/fastener/slipmodulus.h"
#include "Meba76qt/fastenertype.h"
#include "orvoextr/querschnitt/stguete.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// Whether each predrilling box was checked after its last click; shared by every dialog of the
// run, so a box that loading checked needs two clicks the first time.
bool predrilledClicked = false;
bool predrilledCoreClicked = false;

// Disables the diameter and length lists while the panel's own dimensions are used, and gives
// its length field the range.
void limitLength(Ui_FugeItemDialog *ui, const QGroupBox *freeBox, ORVOSpinBox *length,
                 double minimum, double maximum)
{
    const bool own = freeBox->isChecked();
    ui->cob_vm_d->setEnabled(!own);
    ui->cob_vm_l->setEnabled(!own);
    length->setMinimum(minimum);
    length->setMaximum(maximum);
}

} // namespace

int FugeItemDialog::currentFastenerCode() const
{
    const QTreeWidgetItem *item = ui->tree_vm->currentItem();
    if (!item)
        return 0;
    bool ok = false;
    const int code = item->data(0, Qt::UserRole).toInt(&ok);
    return ok ? code : 0;
}

void FugeItemDialog::set_auto_unterleg()
{
    const int code = currentFastenerCode();
    const double d = ui->cob_vm_d->currentData(Qt::UserRole).toDouble();
    if (isWoodScrew(code)) {
        if (vmBenSchraube->cb_frei_schraube_du_auto->isChecked())
            vmBenSchraube->sb_frei_schraube_du->setValue(
                washerOuterDiameter(vmBenSchraube->sb_frei_schraube_d->value(), 0));
        return;
    }
    switch (code) {
    case VM_SPAX_SENK_TG:
    case VM_SPAX_SENK_VG:
    case VM_ASSY_VG_ZYL:
    case VM_ASSY_VG_SENKFR: {
        if (!vmSpaxAssy->cb_frei_du_auto->isChecked())
            return;
        const int kind = code == VM_ASSY_VG_ZYL      ? 0
                         : code == VM_ASSY_VG_SENKFR ? (vmSpaxAssy->rb_u_gedreht->isChecked() ? 2 : 1)
                                                     : 3;
        vmSpaxAssy->sb_frei_du->setValue(washerOuterDiameter(d, kind));
        return;
    }
    case VM_BOLZEN:
        if (vmUnterleg->cb_du_auto->isChecked())
            vmUnterleg->sb_du->setValue(washerOuterDiameter(d, 0));
        return;
    case VM_ASSY_USER: {
        const bool turned = vmBenAssy->rb_u_gedreht->isChecked();
        const bool countersunk =
            hasCountersunkHead(VM_ASSY_USER, vmBenAssy->cob_ben_kopf->currentIndex()) != 0;
        vmBenAssy->rb_u_gedreht->setEnabled(countersunk);
        vmBenAssy->rb_u_gepresst->setEnabled(countersunk);
        vmBenAssy->cb_ben_du_auto->setEnabled(!countersunk);
        int kind = 0;
        if (countersunk) {
            vmBenAssy->cb_ben_du_auto->setChecked(true);
            kind = turned ? 2 : 1;
        }
        if (vmBenAssy->cb_ben_du_auto->isChecked())
            vmBenAssy->sb_ben_du->setValue(washerOuterDiameter(vmBenAssy->sb_ben_d->value(), kind));
        return;
    }
    case VM_SPAX_USER: {
        const bool countersunk =
            hasCountersunkHead(VM_SPAX_USER, vmBenSpax->cob_ben_kopf->currentIndex()) != 0;
        vmBenSpax->cb_ben_du_auto->setEnabled(!countersunk);
        if (vmBenSpax->cb_ben_du_auto->isChecked())
            vmBenSpax->sb_ben_du->setValue(washerOuterDiameter(vmBenSpax->sb_ben_d->value(), 0));
        return;
    }
    default:
        return;
    }
}

void FugeItemDialog::limitUserFastenerLength()
{
    vmBenNagel->sb_frei_nagel_d->setMinimum(2.8);
    const int code = currentFastenerCode();
    double d = 0.0;
    if (code == VM_NAGEL)
        d = vmBenNagel->sb_frei_nagel_d->value();
    else if (isSpecialNail(code))
        d = vmBenSondernagel->sb_d->value();
    else if (code == VM_KLAMMER)
        d = vmBenKlammer->sb_d->value();
    else if (isWoodScrew(code))
        d = vmBenSchraube->sb_frei_schraube_d->value();
    const double t = ui->sb_deck_t->value();
    const double T = wallLayup ? wallLayup->d_gesamt : 0.0;
    const double nailLength = vmBenNagel->sb_frei_nagel_l->value();

    double minimum = 0.0, maximum = 0.0;
    if (ui->rbDeckOben->isChecked() || ui->rbDeckUnten->isChecked()) {
        minimum = t + 4.0 * d;
        maximum = (T - t) + t;
    } else if (ui->rbDeckBeidseitg->isChecked()) {
        minimum = t + 4.0 * d;
        // From both sides each fastener ends 4 d short of the far board; alternating ones may
        // pass through the whole section.
        maximum = ui->rbVmBeidseitig->isChecked() ? (T - 2.0 * t) + t - 4.0 * d
                                                  : 2.0 * t + (T - 2.0 * t);
    }

    if (code == VM_NAGEL) {
        limitLength(ui, vmBenNagel->gb_frei, vmBenNagel->sb_frei_nagel_l, minimum, maximum);
        vmBenNagel->sb_frei_nagel_l->setValue(nailLength);
    } else if (isSpecialNail(code)) {
        limitLength(ui, vmBenSondernagel->gb_frei, vmBenSondernagel->sb_l, minimum, maximum);
    } else if (code == VM_KLAMMER) {
        limitLength(ui, vmBenKlammer->gb_frei, vmBenKlammer->sb_l, minimum, maximum);
    } else if (isWoodScrew(code)) {
        limitLength(ui, vmBenSchraube->gb_frei, vmBenSchraube->sb_frei_schraube_l, minimum,
                    maximum);
    }
}

void FugeItemDialog::showSteelGradeFuk()
{
    const int grade = ui->cob_vm_guete->currentData(Qt::UserRole).toInt();
    const bool free = grade == -99;
    ui->sb_frei_fuk->setEnabled(free);
    if (!free)
        ui->sb_frei_fuk->setValue(Get_StGuete_Data(grade)->fu);
}

void FugeItemDialog::togglePredrilled()
{
    ui->lbl_vorgebohrt_hinweis->hide();  // the user's own choice now
    ui->buttonGroup->setExclusive(false);
    if (!ui->cb_vorgebohrt_12_8_1_8->isChecked() && predrilledClicked)
        ui->cb_vorgebohrt->setChecked(false);
    ui->buttonGroup->setExclusive(true);
    predrilledClicked = ui->cb_vorgebohrt->isChecked();
}

void FugeItemDialog::togglePredrilledCore()
{
    ui->buttonGroup->setExclusive(false);
    if (!ui->cb_vorgebohrt->isChecked() && predrilledCoreClicked)
        ui->cb_vorgebohrt_12_8_1_8->setChecked(false);
    ui->buttonGroup->setExclusive(true);
    predrilledCoreClicked = ui->cb_vorgebohrt_12_8_1_8->isChecked();
}

namespace {

// The head-end thread length is offered for thread kinds with a thread at the head.
template <class Panel> void enableHeadThread(Panel *panel, bool headThread)
{
    panel->lbl_kopf->setEnabled(headThread);
    panel->lbl_lefk->setEnabled(headThread);
    panel->sb_ben_lef_k->setEnabled(headThread);
}

} // namespace

void FugeItemDialog::spaxThreadKindChanged()
{
    const int kind = vmBenSpax->cob_ben_gewinde->currentIndex();
    enableHeadThread(vmBenSpax, kind != 0 && kind != 2);
}

void FugeItemDialog::assyThreadKindChanged()
{
    const int kind = vmBenAssy->cob_ben_gewinde->currentIndex();
    enableHeadThread(vmBenAssy, kind == 1 || kind == 3);
}
