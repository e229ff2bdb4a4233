// What the joint dialog enables and shows: the position inputs by input mode and orientation,
// the parts of the form that belong to the connection type, the fasteners of the tree that suit
// it, the spring inputs of the calculation mode, the row spacing, the principle sketch of the
// connection, and the question before the reduced minimum thickness is used.
#include "editor/fugeitemdialog.h"

#include "editor/editorresources.h"
#include "editor/formbuild.h"
#include "editor/fugeitemdialogform.h"
#include "editor/orvospinbox.h"
#include "editor/vmpanels.h"
#include "Meba76qt/HolzGueten/vmnamen.h"
#include "Meba76qt/fastenertype.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/programfolders.h"
#include "platform/orvowin/script.h"
#include "platform/text/dostext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>


namespace {

// The first item of the tree with exactly this text, anywhere in the tree; null when none.
QTreeWidgetItem *treeItemWithText(QTreeWidget *tree, const QString &text)
{
    const QList<QTreeWidgetItem *> found =
        tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// The text the tree shows for a fastener code.
QString fastenerItemText(int code)
{
    return fromDosText(fastenerTypeName(code, 1));
}

} // namespace

QString FugeItemDialog::principleSketchName(int connectionType, bool parallel)
{
    static const char *const bases[] = {"verb_oben", "verb_unten", "verb_oben_unten", "rothoblaas",
                                        "xfix45",    "xfix90",     "vschraube"};
    if (connectionType < 0 || connectionType > 6)
        return QString();
    const QString word = parallel ? QStringLiteral("parallel") : QStringLiteral("senkrecht");
    return QString::fromLatin1(bases[connectionType]) + QLatin1Char('_') + word +
           QLatin1Char('_') + word + QStringLiteral(".png");
}

void FugeItemDialog::setActivitys()
{
    // Position input by mode and orientation, then length and angle or the end point.
    ui->input.lineInputActivities();

    const QTreeWidgetItem *current = ui->tree_vm->currentItem();
    const QVariant code = current ? current->data(0, Qt::UserRole) : QVariant();
    const bool bolt = code.userType() == QMetaType::Int && code.toInt() == VM_BOLZEN;

    const bool splice = ui->rbDeckOben->isChecked() || ui->rbDeckUnten->isChecked() ||
                        ui->rbDeckBeidseitg->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->cbDeckbrett_min, ui->lb_deck_b, ui->sb_deck_b, ui->lb_deck_t, ui->sb_deck_t,
             ui->gbDeckbrett, ui->cob_reihig, ui->cb_Vm_rand, ui->sb_VM_rand})
        w->setEnabled(splice);
    ui->gbAnordnung->setEnabled(ui->rbDeckBeidseitg->isChecked() && !bolt);
    const bool connector = ui->rbSLOT->isChecked() || ui->rbX_FIX_C45->isChecked() ||
                           ui->rbX_FIX_C90->isChecked();
    ui->gb_Verbindungsmittel->setEnabled(!connector);
    ui->gb_vm_options->setEnabled(!connector);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->lb_tgap, ui->sb_tgap, ui->lb_bin,
                                                       ui->sb_bin})
        w->setEnabled(ui->rbSLOT->isChecked());
    // The direction of the grain: plywood's and OSB's face grain, softwood's fibres.
    const bool layeredBoard = ui->rbDeckSperrholz->isChecked() || ui->rbDeckOSB->isChecked() ||
                              ui->rbDeckNH->isChecked();
    ui->rb_deckbrett_para->setEnabled(layeredBoard);
    ui->rb_deckbrett_senk->setEnabled(layeredBoard);

    set_tree_vm_activity();

    // The minima for the rows as they are now; under "min" the board width follows its own.
    if (splice)
        followMinBoardWidth();

    // Springs: the box of each direction by calculation mode; "auto" only for a designed joint.
    const bool inPlane = calc_mode == CALC_SCHEIBE || calc_mode == CALC_FALTWERK;
    const bool plate = calc_mode == CALC_PLATTE || calc_mode == CALC_FALTWERK;
    ui->gb_Feder_Scheibe->setEnabled(inPlane);
    ui->gb_Feder_Platte->setEnabled(plate);
    const bool designed = ui->cb_Bemessung->isChecked();
    if (inPlane)
        for (FugeSpringRow *row : {&ui->cpl, &ui->cpm, &ui->cmn})
            row->automatic->setEnabled(designed);
    if (plate)
        for (FugeSpringRow *row : {&ui->cpn, &ui->cml, &ui->cmm})
            row->automatic->setEnabled(designed);
    // The value box: the user's value under "frei"; under "auto" of a designed joint the
    // connection's own stiffness (cal_federn), shown read-only.
    for (FugeSpringRow *row : {&ui->cpn, &ui->cml, &ui->cmm, &ui->cpl, &ui->cpm, &ui->cmn}) {
        const bool automatic = designed && row->automatic->isChecked();
        row->value->setVisible(row->free->isChecked() || automatic);
        row->value->setReadOnly(!row->free->isChecked());
        row->value->setButtonSymbols(row->free->isChecked() ? QAbstractSpinBox::UpDownArrows
                                                            : QAbstractSpinBox::NoButtons);
    }

    // The sketch shows the connection type whether or not the joint is designed.
    setPicTyp();
    if (designed) {
        check_allowed_fugentyp();
        check_allowed_screws();
        limitUserFastenerLength();
        set_min_a1();
        set_min_a2();
        followMinEdgeDistance();
    }

    // The row spacing after the splice-board rule: it needs more than one row.
    const bool rows = ui->cob_reihig->isEnabled() &&
                      ui->cob_reihig->currentData(Qt::UserRole).toInt() > 1;
    for (QWidget *w : std::initializer_list<QWidget *>{ui->sb_Vm_a2, ui->cb_Vm_a2, ui->lb_Vm_a2})
        w->setEnabled(rows);

    showBoardKmodNotice();
    cal_federn();
}

void FugeItemDialog::set_tree_vm_activity()
{
    const bool crossedScrews = ui->rbVollgewinde->isChecked();
    const bool splice = ui->rbDeckOben->isChecked() || ui->rbDeckUnten->isChecked() ||
                        ui->rbDeckBeidseitg->isChecked();
    const bool metalBoard = splice && (ui->rbDeckStahl->isChecked() || ui->rbDeckAlu->isChecked());
    const std::pair<QString, bool> rules[] = {
        {QStringLiteral("Nägel"), !crossedScrews},
        {fastenerItemText(VM_SIMPSON_CNA), metalBoard},
        {fastenerItemText(VM_SIMPSON_CSA), metalBoard},
        {fastenerItemText(VM_SCHRAUBE_1A), !crossedScrews},
        {fastenerItemText(VM_SPAX_TELLER_TG), !crossedScrews},
        {fastenerItemText(VM_SPAX_SENK_TG), !crossedScrews},
        {fastenerItemText(VM_BOLZEN), !crossedScrews},
    };
    for (const auto &rule : rules)
        if (QTreeWidgetItem *item = treeItemWithText(ui->tree_vm, rule.first))
            item->setDisabled(!rule.second);

    // The 45-degree screws are full-thread screws.
    for (QComboBox *thread : {vmBenAssy->cob_ben_gewinde, vmBenSpax->cob_ben_gewinde}) {
        if (crossedScrews)
            thread->setCurrentIndex(2);
        thread->setEnabled(!crossedScrews);
    }

    // A fastener that may no longer be chosen gives way to the SPAX countersunk full thread
    // (without a current item nothing is chosen for the user).
    QTreeWidgetItem *current = ui->tree_vm->currentItem();
    if (current && current->isDisabled())
        if (QTreeWidgetItem *spax = treeItemWithText(ui->tree_vm, fastenerItemText(VM_SPAX_SENK_VG)))
            ui->tree_vm->setCurrentItem(spax);
}

void FugeItemDialog::setPicTyp()
{
    const QString name = principleSketchName(connectionTypeFromDialog(), ui->rb_deckbrett_para->isChecked());
    ui->lb_pic_fugentyp->hide();
    ui->lb_pic_fugentyp->show();
    // A sketch that cannot be loaded leaves the label empty.
    ui->lb_pic_fugentyp->setPixmap(name.isEmpty() ? QPixmap()
                                                  : QPixmap(sibling_data_folder + name));
}

void FugeItemDialog::designedSpringDefaults(bool designed)
{
    if (!fuge)
        return;
    // The joint as it stood before the dialog with the form's mode about the normal: the record's
    // own rule says what "Fuge bemessen" makes of that mode.
    KOLP_FUGE joint(*fuge);
    joint.modeCmn = ui->cmn.mode(joint.modeCmn);
    joint.setDesigned(designed);
    ui->cmn.setMode(joint.modeCmn);
}

void FugeItemDialog::confirmMindestdicke()
{
    if (!ui->cb_mindestdicke_t->isChecked())
        return;
    initEditorResources();
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Hinweis"));
    box.setIconPixmap(QPixmap(QStringLiteral(":/tip_msg_symbol.png")));
    box.setText(QStringLiteral("Wenn Sie diese Option wählen, kann die Mindestdicke verringert "
                               "werden\ndafür verdoppeln sich die Randabstände\nMöchten Sie das "
                               "wirklich?"));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    if (kvt::execModal(&box, QMessageBox::No, "Mindestdicke") != QMessageBox::Yes)
        ui->cb_mindestdicke_t->setChecked(false);
}
