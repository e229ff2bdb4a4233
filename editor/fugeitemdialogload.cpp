// The joint record into the joint dialog: every input of the record into the form and the
// fastener panels, then the dialog's own rules (fastener switch, board grades, lengths, species
// options) bring the dependent widgets into line. Runs once, before the inputs are connected.
#include "editor/fugeitemdialog.h"

#include "editor/formbuild.h"
#include "editor/fugeitemdialogform.h"
#include "editor/orvospinbox.h"
#include "editor/vmpanels.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/HolzGueten/vmnamen.h"
#include "Meba76qt/fastenertype.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "platform/text/dostext.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidget>

#include <cmath>

namespace {

// Two overloads are needed because QGroupBox has setChecked() but is no QAbstractButton. Passing
// false to the checked radio button of an exclusive group changes nothing, so a stored value that
// matches none of a group's buttons leaves the form's previous choice standing.
void check(QAbstractButton *b, bool on)
{
    b->setChecked(on);
}

void check(QGroupBox *b, bool on)
{
    b->setChecked(on);
}

// The entry carrying the value, or none (-1) when the list lacks it.
void selectData(QComboBox *box, int value)
{
    box->setCurrentIndex(box->findData(value));
}

// The value is written whatever the mode is, so a stored user value also shows beside "auto" or
// "starr". A mode without a button of its own ends up as "frei" through setMode().
void showSpring(const FugeSpringRow &row, int mode, double value)
{
    row.value->setValue(value);
    row.setMode(mode);
}

// Both user screw panels use the same member names, which is all the template relies on. The
// washer kind and the AssyPlus option exist for the ASSY panel alone in this code, so
// set_fuge_data() sets them after the call.
template <class Panel> void showUserScrew(Panel *p, const FugeUserScrew &s)
{
    p->le_ben_name->setText(fromDosText(s.name));
    p->cob_ben_kopf->setCurrentIndex(s.headType);
    p->cob_ben_gewinde->setCurrentIndex(s.threadType);
    p->cob_ben_spitze->setCurrentIndex(s.tipType);
    p->sb_ben_d->setValue(s.d);
    p->sb_ben_dk->setValue(s.dk);
    p->sb_ben_d1->setValue(s.d1);
    p->sb_ben_l->setValue(s.length);
    p->sb_ben_lef_k->setValue(s.lefHead);
    p->sb_ben_lef_s->setValue(s.lef);
    p->sb_ben_du->setValue(s.washerDiameter);
    // Stainless is compared with 0 and 1 separately; any other value checks neither button.
    check(p->rb_mat_c_stahl, s.stainless == 0);
    check(p->rb_mat_e_stahl, s.stainless == 1);
    check(p->gb_unterleg, s.washer != 0);
    check(p->cb_ben_du_auto, s.washerAuto != 0);
}

} // namespace

void FugeItemDialog::set_fuge_data()
{
    if (!fuge)
        return;
    KOLP_FUGE &r = *fuge;
    const FugeFastenerData &f = r.fastener;
    // The record holds absolute coordinates and the boxes show them relative to the input origin:
    // with x1 = 1500 and an origin of 500 the box shows 1000. setActivitys_hor_vert() subtracts
    // the same origin.
    const double x0 = meba95_data.inputOriginX, y0 = meba95_data.inputOriginY;

    // Position, name, orientation, input mode, length and angle.
    ui->sb_xa->setValue(spinBoxInt(r.x1 - x0));
    ui->sb_xe->setValue(spinBoxInt(r.x2 - x0));
    ui->sb_ya->setValue(spinBoxInt(r.y1 - y0));
    ui->sb_ye->setValue(spinBoxInt(r.y2 - y0));
    ui->le_name->setText(fromDosText(r.name));
    // The orientation is derived from the end points and written back, so the stored
    // lineOrientation is overwritten. Differences below 1.0 count as level: y of 1000.0 and 1000.6
    // gives horizontal. Horizontal is tested first and therefore also takes a line whose ends
    // nearly coincide.
    if (std::fabs(r.y1 - r.y2) < 1.0) {
        r.lineOrientation = 0;
        check(ui->rbLineHorizontal, true);
    } else if (std::fabs(r.x1 - r.x2) < 1.0) {
        r.lineOrientation = 1;
        check(ui->rbLineVertikal, true);
    } else {
        r.lineOrientation = 2;
        check(ui->rbLineFree, true);
    }
    if (r.lineInput == 0)
        check(ui->rb_Koor, true);
    else if (r.lineInput == 1)
        check(ui->rb_l_alfa, true);
    {
        // Length and angle come from the record's own coordinates, not from the boxes, which hold
        // whole numbers.
        const double length = std::hypot(r.x2 - r.x1, r.y2 - r.y1);
        // atan2 gives -180 to 180 degrees; adding 360 and reducing in the loop brings this to 0 up
        // to, but not including, 360. A line from (0, 0) to (1000, -1000) gives -45, then 315.
        double angle = std::atan2(r.y2 - r.y1, r.x2 - r.x1) * 180.0 / M_PI + 360.0;
        while (angle >= 360.0)
            angle -= 360.0;
        // Both values follow from the end points, so their change signals are held while they are
        // set and cannot act back on the line.
        const QSignalBlocker blockAngle(ui->sb_alfa), blockLength(ui->sb_l);
        ui->sb_alfa->setValue(angle);
        ui->sb_l->setValue(spinBoxInt(length));
    }
    check(ui->cbMetaLine, r.autoClip != 0);
    check(ui->cb_Bemessung, r.bemessen != 0);

    // Springs.
    showSpring(ui->cml, r.modeCml, r.userCml);
    showSpring(ui->cmm, r.modeCmm, r.userCmm);
    showSpring(ui->cmn, r.modeCmn, r.userCmn);
    showSpring(ui->cpl, r.modeCpl, r.userCpl);
    showSpring(ui->cpm, r.modeCpm, r.userCpm);
    showSpring(ui->cpn, r.modeCpn, r.userCpn);

    // The fastener's tree item by its family name; a type the tree does not offer shows the nail.
    {
        const int familyFlag = isRingDiscConnector(f.fastenerType) ? 0 : 1;
        const QString name = QString::fromLatin1(fastenerTypeNameBase(f.fastenerType, familyFlag));
        // The displayed text in column 0 is the search key, so the tree's texts must equal the
        // names from fastenerTypeNameBase().
        const QList<QTreeWidgetItem *> found =
            ui->tree_vm->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 0);
        QTreeWidgetItem *item = found.isEmpty() ? nullptr : found.first();
        if (!item) {
            const QList<QTreeWidgetItem *> all =
                ui->tree_vm->findItems(QString(), Qt::MatchContains | Qt::MatchRecursive, 0);
            // The fallback goes by the fastener code in the item data instead of the text, and
            // passes over top-level items. If it finds no nail either, item stays null.
            for (QTreeWidgetItem *candidate : all)
                if (candidate->parent() &&
                    candidate->data(0, Qt::UserRole) == QVariant(int(VM_NAGEL))) {
                    item = candidate;
                    break;
                }
        }
        ui->tree_vm->setCurrentItem(item);
    }

    // Options and grades.
    check(ui->cb_vorgebohrt, f.predrilled != 0);
    check(ui->cb_vorgebohrt_12_8_1_8, f.predrilledCore != 0);
    {
        const QSignalBlocker block(ui->cb_mindestdicke_t);
        check(ui->cb_mindestdicke_t, f.minThicknessRule != 0);
    }
    check(ui->cb_geharzt, f.resinCoated != 0);
    check(ui->cb_fichte_tanne_kiefer, f.speciesPermitted != 0);
    check(ui->cb_douglasie, f.douglas != 0);
    check(ui->cb_passbolzen, f.fittedBolt != 0);
    check(ui->cb_gewindestange, f.threadedRod != 0);
    // Both boxes are offered the same stored grade. A box that does not list it falls back to its
    // second entry, index 1.
    for (QComboBox *box : {ui->cob_vm_guete, ui->cob_sd_guete}) {
        const int index = box->findData(f.steelGrade);
        box->setCurrentIndex(index >= 0 ? index : 1);
    }
    ui->sb_frei_fuk->setValue(f.fuk);
    // This reads the grade just selected, so it must follow the loop above. The value can be
    // edited only with the entry whose data is -99.
    ui->sb_frei_fuk->setEnabled(ui->cob_vm_guete->currentData(Qt::UserRole).toInt() == -99);

    // The user screws.
    showUserScrew(vmBenAssy, f.userAssy);
    showUserScrew(vmBenSpax, f.userSpax);
    check(vmBenAssy->rb_u_gedreht, f.userAssy.washerKind == 2);
    check(vmBenAssy->rb_u_gepresst, f.userAssy.washerKind == 1);
    check(vmBenAssy->cb_AssyPlus, f.userAssy.assyPlus != 0);

    // The panels' own values.
    check(vmBenNagel->gb_frei, f.nailFree != 0);
    // These values last only while gb_frei is checked. Otherwise fill_cb_vm_l_nocheck() and
    // set_frei_l() below replace those of the current fastener with catalogue values, which is why
    // gb_frei must be set before they run.
    vmBenNagel->sb_frei_nagel_d->setValue(f.nailD);
    vmBenNagel->sb_frei_nagel_l->setValue(f.nailLength);
    vmBenNagel->sb_frei_nagel_dk->setValue(f.nailDk);

    VM_BEN_SONDERNAGEL *n = vmBenSondernagel;
    check(n->gb_frei, f.specialNailFree != 0);
    n->sb_d->setValue(f.specialNailD);
    n->sb_l->setValue(f.specialNailLength);
    n->sb_lef->setValue(f.specialNailLef);
    n->sb_dk->setValue(f.specialNailDk);

    VM_BEN_KLAMMER *k = vmBenKlammer;
    check(k->gb_frei, f.stapleFree != 0);
    k->sb_d->setValue(f.stapleD);
    k->sb_lef->setValue(f.stapleLef);
    k->sb_l->setValue(f.stapleLength);
    k->sb_br->setValue(f.stapleBackWidth);
    k->sb_winkel_faser->setValue(f.stapleGrainAngle);

    VM_BEN_SCHRAUBE *s = vmBenSchraube;
    check(s->gb_frei, f.screwFree != 0);
    s->sb_frei_schraube_d->setValue(f.screwD);
    s->sb_frei_schraube_d1->setValue(f.screwD1);
    s->sb_frei_schraube_l->setValue(f.screwLength);
    s->sb_frei_schraube_lef->setValue(f.screwLef);
    s->sb_frei_schraube_dk->setValue(f.screwDk);
    check(s->gb_unterlegscheibe, f.screwWasher != 0);
    check(s->cb_frei_schraube_du_auto, f.screwWasherAuto != 0);
    s->sb_frei_schraube_du->setValue(f.screwWasherDiameter);

    check(vmSpaxAssy->gb_unterlegscheibe, f.spaxAssyWasher != 0);
    vmSpaxAssy->sb_frei_du->setValue(f.spaxAssyWasherDiameter);
    check(vmSpaxAssy->cb_frei_du_auto, f.spaxAssyWasherAuto != 0);
    check(vmSpaxAssy->rb_rostfrei, f.spaxAssyStainless == 1);
    check(vmSpaxAssy->rb_Kohlenstoffstahl, f.spaxAssyStainless == 0);

    vmUnterleg->sb_du->setValue(f.boltWasherDiameter);
    check(vmUnterleg->cb_du_auto, f.boltWasherAuto != 0);

    // The special nail always shows class 3 with one of the letters C to F.
    QRadioButton *const loadClasses[3] = {n->rb_TFKL1, n->rb_TFKL2, n->rb_TFKL3};
    QRadioButton *const letters[6] = {n->rb_TFKLA, n->rb_TFKLB, n->rb_TFKLC,
                                      n->rb_TFKLD, n->rb_TFKLE, n->rb_TFKLF};
    if (f.nailLoadClass >= 0 && f.nailLoadClass < 3)
        check(loadClasses[f.nailLoadClass], true);
    if (f.nailWithdrawalClass >= 0 && f.nailWithdrawalClass < 6)
        check(letters[f.nailWithdrawalClass], true);
    // The letters A and B are raised to C: a stored class of 1 first checks B, then C.
    if (n->rb_TFKLA->isChecked() || n->rb_TFKLB->isChecked())
        check(n->rb_TFKLC, true);
    check(n->rb_TFKL3, true);

    // Connection type and geometry.
    QRadioButton *const types[7] = {ui->rbDeckOben,  ui->rbDeckUnten,  ui->rbDeckBeidseitg,
                                    ui->rbSLOT,      ui->rbX_FIX_C45, ui->rbX_FIX_C90,
                                    ui->rbVollgewinde};
    // The stored type is the index into the array, so the order of the buttons must not change: 0
    // is rbDeckOben, 3 is rbSLOT, 6 is rbVollgewinde. check_allowed_screws() later reads these
    // buttons.
    if (r.connectionType >= 0 && r.connectionType < 7)
        check(types[r.connectionType], true);
    ui->sb_Vm_a1->setValue(spinBoxInt(r.spacing));
    ui->sb_Vm_a2->setValue(spinBoxInt(r.rowSpacing));
    ui->sb_deck_b->setValue(spinBoxInt(r.boardWidth));
    // The thickness is passed on without spinBoxInt(). It enters the shortest admissible length, t
    // + 4d: 27 and a diameter of 6 give 51.
    ui->sb_deck_t->setValue(r.boardThickness);
    ui->sb_tgap->setValue(spinBoxInt(r.slotGap));
    ui->sb_bin->setValue(spinBoxInt(r.slotDepth));
    check(ui->cb_Vm_rand, r.autoEdgeDistance != 0);
    ui->sb_VM_rand->setValue(spinBoxInt(r.edgeDistance));
    check(ui->cb_Vm_a1, r.autoA1 != 0);
    check(ui->cb_Vm_a2, r.autoA2 != 0);
    check(ui->cbDeckbrett_min, r.autoBoard != 0);
    selectData(ui->cob_reihig, r.rowCount);

    // Splice board and the arrangement of fasteners from both sides.
    check(ui->rbDeckSperrholz, r.boardMaterial == MAT_SPERRHOLZ);
    check(ui->rbDeckOSB, r.boardMaterial == MAT_OSB);
    check(ui->rbDeckNH, r.boardMaterial == MAT_NADELHOLZ);
    check(ui->rbDeckStahl, r.boardMaterial == MAT_STAHLBLECH);
    check(ui->rbDeckAlu, r.boardMaterial == MAT_ALUBLECH);
    check(ui->rb_deckbrett_para, r.boardCrosswise == 0);
    check(ui->rb_deckbrett_senk, r.boardCrosswise == 1);
    // With boards on both sides this choice sets the longest admissible length. For a panel of
    // 100, a board of 27 and a diameter of 6, rbVmBeidseitig allows 100 - 24 = 76, otherwise 127.
    check(ui->rbVmBeidseitig, r.twoSides.staggered == 0);
    check(ui->rbVmWechselseitig, r.twoSides.staggered == 1);
    // The grade is selected after this call because selectData() can only find entries already in
    // the list.
    fill_cb_Decklage();
    selectData(ui->cobDecklageGuete, r.boardGrade);

    // The fastener tab by the fastener, then the stored diameter and length; they are chosen
    // before the sizes are checked, so that the check judges the lengths by their own diameter.
    loadingRecord = true;
    switch_method();
    loadingRecord = false;
    ui->cob_vm_d->setCurrentIndex(f.diameterIndex);
    // The call clears and refills the length list, so the stored length index has to be set after
    // it. It also reads the current diameter from its box, hence the diameter comes first.
    fill_cb_vm_l_nocheck(f.diameterIndex);
    ui->cob_vm_l->setCurrentIndex(f.lengthIndex);
    // Sizes that do not fit are replaced by the first that do, so the form can differ from the
    // record. With one board, a panel of 100, t = 27 and d = 6, lengths from 51 to 100 fit and a
    // stored 120 is dropped if another fits.
    check_allowed_screws();
    // The refill put the entry's first length and lef into most panels. This step brings in those
    // of the length finally chosen, for example position 2 instead of 0.
    set_frei_l();
    set_holzart_options();
}
