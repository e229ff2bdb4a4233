// The joint dialog's live calculation: the connection of a scratch joint filled from the form,
// computed by its connection type, and the capacities of one fastener or connector in the green
// box, or the message of the error that stopped the computation in the red one.
#include "editor/fugeitemdialog.h"

#include "editor/fugeitemdialogform.h"
#include "model/fugetexts.h"
#include "model/kolpfuge.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace {

// The codes of the result: 0 computed, 1..999 an error (negative ones too), 1000 on a notice.
bool isErrorCode(int code)
{
    return code != 0 && code <= 999;
}

QString newtons(double v)
{
    return QString::number(v, 'f', 0) + QStringLiteral(" N");
}

// The code of the crossed screws' edge rule: a4,t of the panel's side face above L / (4 sqrt 2).
const int edgeDistanceTooSmall = 117;

} // namespace

void FugeItemDialog::connect_Verbindungsmittel()
{
    show_Verbindungsmittel(1);
}

void FugeItemDialog::show_Verbindungsmittel(int)
{
    ui->vm_erg_fehler->hide();
    ui->vm_erg_widerstand->hide();

    // The computation never touches the dialog's own record: a scratch joint takes the form.
    KOLP_FUGE joint(0.0, 0.0, 0.0, 0.0, 0, nullptr);
    writeToJoint(&joint);
    // The connection as the check and the automatic springs compute it: the same grain angle
    // from the joint line, whatever the direction of the splice board's face grain.
    const int type = joint.connectionType;
    if (type >= FUGE_STOSSBRETT_OBEN && type <= FUGE_VG_SCHRAUBEN_45)
        fugeError = joint.setupConnection();

    set_min_a1();
    int checkCode = 0;
    if (type != FUGE_VG_SCHRAUBEN_45) {
        set_min_a2();
        adaptBoardWidth();
        limitBoardThickness();
        adaptEdgeDistance();
    } else {
        const FastenerSpacings &side = joint.screws45.capacity.sideFace1;
        const double a4t = std::max(side.at0.a4t, side.at90.a4t);
        if (a4t > 0.25 * joint.fastener.length / std::sqrt(2.0))
            checkCode = edgeDistanceTooSmall;
    }

    for (QLabel *l : {ui->lb_FxRk0, ui->lb_FxRk, ui->lb_FyRk0, ui->lb_FyRk})
        l->hide();
    cal_federn();

    if (isErrorCode(fugeError)) {
        ui->vm_erg_fehler->show();
        ui->lb_fehler_2->setText(fastenerMessageString(fugeError, 70));
        return;
    }
    ui->vm_erg_widerstand->show();
    showCapacities(joint, checkCode);
    if (fugeError >= 1000)
        ui->lb_message->setText(fastenerNoticeString(fugeError, 60));
    else if (checkCode == 0)
        ui->lb_message->clear();
}

void FugeItemDialog::showCapacities(const KOLP_FUGE &joint, int checkCode)
{
    for (QLabel *l : {ui->lb_FvRk, ui->lb_Faxk_t1, ui->lb_Faxk_t2, ui->lb_Faxk_c, ui->lb_FheadRk})
        l->clear();
    auto fastenerValues = [this](const FastenerCapacityResult &r) {
        ui->lb_FvRk->setText(newtons(r.capacity));
        ui->lb_Faxk_t1->setText(newtons(r.faxkT1));
        ui->lb_Faxk_t2->setText(newtons(r.faxkT2));
        ui->lb_Faxk_c->setText(newtons(r.faxkC));
    };
    auto headValue = [this](double head) {
        ui->lb_FheadRk->setText(newtons(head));
        ui->lb_FheadRk0->show();
        ui->lb_FheadRk->show();
    };
    auto connectorValue = [](QLabel *name, QLabel *value, double v) {
        value->setText(newtons(v));
        name->show();
        value->show();
    };
    switch (joint.connectionType) {
    case FUGE_STOSSBRETT_OBEN:
    case FUGE_STOSSBRETT_UNTEN:
        fastenerValues(joint.oneSide.capacity);
        headValue(joint.oneSide.headCapacity);
        break;
    case FUGE_STOSSBRETT_BEIDSEITIG:
        fastenerValues(joint.twoSides.capacity);
        headValue(joint.twoSides.headCapacity);
        break;
    case FUGE_SLOT:
        connectorValue(ui->lb_FxRk0, ui->lb_FxRk, joint.slot.fxRk);
        break;
    case FUGE_XFIX_C45:
    case FUGE_XFIX_C90:
        connectorValue(ui->lb_FxRk0, ui->lb_FxRk, joint.connector.fxRk);
        connectorValue(ui->lb_FyRk0, ui->lb_FyRk, joint.connector.fyRk);
        break;
    case FUGE_VG_SCHRAUBEN_45:
        fastenerValues(joint.screws45.capacity);
        ui->lb_FheadRk0->hide();
        ui->lb_FheadRk->hide();
        if (checkCode == edgeDistanceTooSmall)
            ui->lb_message->setText(fastenerMessageString(edgeDistanceTooSmall, 60));
        break;
    default:
        break;
    }
}
