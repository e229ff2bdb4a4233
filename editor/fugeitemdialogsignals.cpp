// The connections of the joint dialog's fastener and geometry inputs. Qt runs the slots of one
// signal in the order of their connections, so the order below is part of the dialog's
// behaviour: a new diameter first refills the lengths, then sets the washers, the species
// options and the admissible fasteners, and recomputes the joint last; a click on a board
// material refills the grade list before the joint is recomputed with it.
#include "editor/fugeitemdialog.h"

#include "editor/fugeitemdialogform.h"
#include "editor/orvospinbox.h"
#include "editor/vmpanels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>
#include <QTreeWidget>

QStringList *FugeItemDialog::slotCallLog = nullptr;

namespace {

// The log keeps the slots a signal runs directly, not those that run inside them.
int loggedSlotDepth = 0;

template <class Call> void logSlot(QStringList *log, const char *slotName, Call call)
{
    if (loggedSlotDepth == 0)
        log->append(QString::fromLatin1(slotName));
    ++loggedSlotDepth;
    call();
    --loggedSlotDepth;
}

} // namespace

template <class Sender, class Signal>
void FugeItemDialog::linkInput(Sender *sender, Signal signal, void (FugeItemDialog::*slot)(),
                               const char *slotName)
{
    if (!slotCallLog) {
        connect(sender, signal, this, slot);
        return;
    }
    QStringList *log = slotCallLog;
    connect(sender, signal, this,
            [this, log, slot, slotName] { logSlot(log, slotName, [&] { (this->*slot)(); }); });
}

void FugeItemDialog::connectFastenerInputs()
{
    using D = FugeItemDialog;
    const auto toggled = &QAbstractButton::toggled;
    const auto clicked = &QAbstractButton::clicked;
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    const auto intChanged = QOverload<int>::of(&QSpinBox::valueChanged);
    const auto doubleChanged = QOverload<double>::of(&QDoubleSpinBox::valueChanged);

    QGroupBox *const freeBoxes[] = {vmBenNagel->gb_frei, vmBenSchraube->gb_frei,
                                    vmBenKlammer->gb_frei, vmBenSondernagel->gb_frei};
    // The washer inputs and the thread kinds, each with the slot of its own rule.
    auto washerAndThreadInputs = [&](void (D::*washers)(), const char *washersName,
                                     void (D::*spax)(), const char *spaxName,
                                     void (D::*assy)(), const char *assyName) {
        linkInput(vmBenSchraube->cb_frei_schraube_du_auto, toggled, washers, washersName);
        linkInput(vmBenSchraube->sb_frei_schraube_d, doubleChanged, washers, washersName);
        linkInput(vmUnterleg->cb_du_auto, toggled, washers, washersName);
        linkInput(vmSpaxAssy->cb_frei_du_auto, toggled, washers, washersName);
        linkInput(vmBenAssy->cb_ben_du_auto, toggled, washers, washersName);
        linkInput(vmBenAssy->rb_u_gedreht, toggled, washers, washersName);
        linkInput(vmBenAssy->sb_ben_d, doubleChanged, washers, washersName);
        linkInput(vmBenAssy->cob_ben_kopf, indexChanged, washers, washersName);
        if (spax)
            linkInput(vmBenSpax->cob_ben_gewinde, indexChanged, spax, spaxName);
        if (assy)
            linkInput(vmBenAssy->cob_ben_gewinde, indexChanged, assy, assyName);
    };

    for (QGroupBox *box : freeBoxes)
        linkInput(box, &QGroupBox::toggled, &D::limitUserFastenerLength, "limitUserFastenerLength");
    linkInput(ui->tree_vm, &QTreeWidget::currentItemChanged, &D::switch_method, "switch_method");
    // The new index goes to the length list.
    if (slotCallLog) {
        QStringList *log = slotCallLog;
        connect(ui->cob_vm_d, indexChanged, this, [this, log](int index) {
            logSlot(log, "fill_cb_vm_l_check", [&] { fill_cb_vm_l_check(index); });
        });
    } else {
        connect(ui->cob_vm_d, indexChanged, this, &D::fill_cb_vm_l_check);
    }
    linkInput(ui->cob_vm_l, indexChanged, &D::set_frei_l, "set_frei_l");
    linkInput(ui->cob_vm_guete, indexChanged, &D::showSteelGradeFuk, "showSteelGradeFuk");
    washerAndThreadInputs(&D::set_auto_unterleg, "set_auto_unterleg", nullptr, nullptr, nullptr,
                          nullptr);
    linkInput(ui->cob_vm_d, indexChanged, &D::set_auto_unterleg, "set_auto_unterleg");
    linkInput(vmBenSpax->cob_ben_gewinde, indexChanged, &D::spaxThreadKindChanged,
              "spaxThreadKindChanged");
    linkInput(vmBenAssy->cob_ben_gewinde, indexChanged, &D::assyThreadKindChanged,
              "assyThreadKindChanged");
    linkInput(ui->cb_vorgebohrt, toggled, &D::set_holzart_options, "set_holzart_options");
    linkInput(ui->cob_vm_d, indexChanged, &D::set_holzart_options, "set_holzart_options");
    linkInput(ui->cb_vorgebohrt, clicked, &D::togglePredrilled, "togglePredrilled");
    linkInput(ui->cb_vorgebohrt_12_8_1_8, clicked, &D::togglePredrilledCore,
              "togglePredrilledCore");
    linkInput(ui->cb_mindestdicke_t, toggled, &D::confirmMindestdicke, "confirmMindestdicke");

    // What the form enables and shows; a joint that becomes designed first takes its springs'
    // defaults for design.
    connect(ui->cb_Bemessung, toggled, this, &D::designedSpringDefaults);
    linkInput(ui->cb_Bemessung, toggled, &D::setActivitys, "setActivitys");
    for (FugeSpringRow *row : {&ui->cpl, &ui->cpm, &ui->cpn, &ui->cml, &ui->cmm, &ui->cmn})
        linkInput(row->automatic, toggled, &D::setActivitys, "setActivitys");
    for (FugeSpringRow *row : {&ui->cpl, &ui->cpm, &ui->cpn, &ui->cml, &ui->cmm, &ui->cmn})
        linkInput(row->hinged, toggled, &D::setActivitys, "setActivitys");
    for (FugeSpringRow *row : {&ui->cpl, &ui->cpm, &ui->cpn, &ui->cml, &ui->cmm, &ui->cmn})
        linkInput(row->rigid, toggled, &D::setActivitys, "setActivitys");
    for (FugeSpringRow *row : {&ui->cpl, &ui->cpm, &ui->cpn, &ui->cml, &ui->cmm, &ui->cmn})
        linkInput(row->free, toggled, &D::setActivitys, "setActivitys");
    // The automatic springs follow the spacing and the rows' distance from the joint line, and
    // the notice about the normal follows the user's value there.
    connect(ui->sb_Vm_a1, intChanged, this, &D::cal_federn);
    connect(ui->sb_VM_rand, intChanged, this, &D::cal_federn);
    connect(ui->sb_Feder_cmn, doubleChanged, this, QOverload<>::of(&D::showCmnNotice));
    for (QRadioButton *b : {ui->rbDeckOben, ui->rbDeckUnten, ui->rbDeckBeidseitg, ui->rbSLOT,
                            ui->rbX_FIX_C45, ui->rbX_FIX_C90, ui->rbVollgewinde})
        linkInput(b, toggled, &D::setActivitys, "setActivitys");
    for (QRadioButton *b : {ui->rbDeckSperrholz, ui->rbDeckStahl, ui->rbDeckAlu})
        linkInput(b, toggled, &D::setActivitys, "setActivitys");
    const std::initializer_list<QRadioButton *> boardMaterials = {
        ui->rbDeckSperrholz, ui->rbDeckOSB, ui->rbDeckNH, ui->rbDeckStahl, ui->rbDeckAlu};
    for (QRadioButton *b : boardMaterials)
        linkInput(b, clicked, &D::setActivitys, "setActivitys");
    linkInput(ui->sb_deck_b, intChanged, &D::setActivitys, "setActivitys");
    linkInput(ui->sb_Vm_a2, intChanged, &D::setActivitys, "setActivitys");
    linkInput(ui->cob_reihig, indexChanged, &D::setActivitys, "setActivitys");
    linkInput(ui->tree_vm, &QTreeWidget::currentItemChanged, &D::setActivitys, "setActivitys");
    linkInput(ui->rbVmBeidseitig, toggled, &D::check_allowed_screws, "check_allowed_screws");
    linkInput(ui->cob_vm_d, indexChanged, &D::check_allowed_screws, "check_allowed_screws");

    // The inputs that recompute the joint.
    const char *const compute = "connect_Verbindungsmittel";
    for (QGroupBox *box : freeBoxes)
        linkInput(box, &QGroupBox::toggled, &D::connect_Verbindungsmittel, compute);
    linkInput(ui->tree_vm, &QTreeWidget::currentItemChanged, &D::connect_Verbindungsmittel,
              compute);
    linkInput(ui->cob_vm_l, indexChanged, &D::connect_Verbindungsmittel, compute);
    linkInput(ui->cob_vm_guete, indexChanged, &D::connect_Verbindungsmittel, compute);
    washerAndThreadInputs(&D::connect_Verbindungsmittel, compute, &D::connect_Verbindungsmittel,
                          compute, &D::connect_Verbindungsmittel, compute);
    linkInput(ui->cb_vorgebohrt, toggled, &D::connect_Verbindungsmittel, compute);
    linkInput(ui->cob_vm_d, indexChanged, &D::connect_Verbindungsmittel, compute);
    for (QCheckBox *b : {ui->cb_passbolzen, ui->cb_gewindestange, ui->cb_vorgebohrt,
                         ui->cb_vorgebohrt_12_8_1_8})
        linkInput(b, clicked, &D::connect_Verbindungsmittel, compute);
    for (QCheckBox *b : {ui->cb_geharzt, ui->cb_mindestdicke_t})
        linkInput(b, toggled, &D::connect_Verbindungsmittel, compute);
    // The grade list of the new material first, so that the joint is computed with a grade of
    // that material; a new grade recomputes it as well.
    for (QRadioButton *b : boardMaterials)
        linkInput(b, clicked, &D::fill_cb_Decklage, "fill_cb_Decklage");
    for (QRadioButton *b : boardMaterials)
        linkInput(b, clicked, &D::connect_Verbindungsmittel, compute);
    linkInput(ui->cobDecklageGuete, indexChanged, &D::connect_Verbindungsmittel, compute);
    linkInput(ui->cobDecklageGuete, indexChanged, &D::showBoardKmodNotice, "showBoardKmodNotice");
    for (QRadioButton *b : {ui->rb_deckbrett_para, ui->rb_deckbrett_senk, ui->rbDeckOben,
                            ui->rbDeckUnten, ui->rbDeckBeidseitg, ui->rbVollgewinde,
                            ui->rbX_FIX_C45, ui->rbX_FIX_C90, ui->rbSLOT})
        linkInput(b, clicked, &D::connect_Verbindungsmittel, compute);
    for (QRadioButton *b : {vmBenSondernagel->rb_TFKL1, vmBenSondernagel->rb_TFKL2,
                            vmBenSondernagel->rb_TFKL3, vmBenSondernagel->rb_TFKLA,
                            vmBenSondernagel->rb_TFKLB, vmBenSondernagel->rb_TFKLC,
                            vmBenSondernagel->rb_TFKLD, vmBenSondernagel->rb_TFKLE,
                            vmBenSondernagel->rb_TFKLF})
        linkInput(b, clicked, &D::connect_Verbindungsmittel, compute);
    linkInput(ui->sb_deck_t, doubleChanged, &D::connect_Verbindungsmittel, compute);
    linkInput(ui->sb_tgap, intChanged, &D::connect_Verbindungsmittel, compute);
    linkInput(ui->sb_bin, intChanged, &D::connect_Verbindungsmittel, compute);

    // The "min" boxes apply their own rule only.
    linkInput(ui->cb_Vm_a1, toggled, &D::set_min_a1, "set_min_a1");
    linkInput(ui->cb_Vm_a2, toggled, &D::set_min_a2, "set_min_a2");
    linkInput(ui->cbDeckbrett_min, toggled, &D::adaptBoardWidth, "adaptBoardWidth");
    linkInput(ui->cb_Vm_rand, toggled, &D::adaptEdgeDistance, "adaptEdgeDistance");
}
