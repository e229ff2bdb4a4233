// The fastener tab following the chosen fastener: the panel, the diameter list from the
// catalogue or the built-in dowel and bolt lists, the grade, f_u,k and option widgets; the
// captions and states of the species boxes and "vorgebohrt" by screw family and diameter; and
// the grade list of the splice board by its material.
#include "editor/fugeitemdialog.h"

#include "editor/fugeitemdialogform.h"
#include "editor/orvospinbox.h"
#include "editor/vmpanels.h"
#include "Meba76qt/fastener/fastenercatalog.h"
#include "Meba76qt/fastenertype.h"
#include "model/fugetexts.h"
#include "model/kolpfuge.h"
#include "orvoextr/querschnitt/alguete.h"
#include "orvoextr/querschnitt/stguete.h"
#include "platform/text/dostext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>

namespace {

QString diameterText(double d)
{
    return QString::number(d, 'f', 2) + QStringLiteral(" mm");
}

void addDiameters(QComboBox *box, const FastenerCatalogue &catalogue)
{
    for (int i = 0; i < catalogue.count; ++i)
        box->addItem(diameterText(catalogue.entries[i].d), catalogue.entries[i].d);
}

void addDiameters(QComboBox *box, const DiameterList &list)
{
    for (int i = 0; i < list.count; ++i)
        box->addItem(diameterText(list.diameters[i]), list.diameters[i]);
}

// Selects a remembered position when the list still has it.
void restoreIndex(QComboBox *box, int index)
{
    if (index >= 0 && index < box->count())
        box->setCurrentIndex(index);
}

// The first selection of a family in a dialog takes the record's grade (the first entry when
// the list lacks it); every later one the first entry.
void selectGrade(QComboBox *box, bool *loaded, int grade)
{
    int index = 0;
    if (!*loaded) {
        *loaded = true;
        index = std::max(box->findData(grade), 0);
    }
    box->setCurrentIndex(index);
}

// Captions of the species boxes (Latin-1).
const char spaxSpecies[] =
    "Fichte, Tanne, Kiefer\ngem\xe4\xdf ETA-12/0114, 4.2.2 d\xfcrfen Schrauben mit d >= 8 mm "
    "ohne Vorbohren nur in die Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden";
const char spaxDouglas[] =
    "Douglasie\ngem\xe4\xdf ETA-12/0114, 4.2.4 m\xfcssen bei Douglasien und bei nicht "
    "vorgebohrten Schrauben die Mindestabst\xe4nde in Faserrichtung um 50% erh\xf6ht werden ";
const char assySpecies[] =
    "Fichte, Tanne, Kiefer\ngem\xe4\xdf ETA-11/0190, 4.2.2 d\xfcrfen Schrauben mit d >= 8 mm "
    "ohne Vorbohren nur in die Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden";
const char assyDouglas[] =
    "Douglasie\ngem\xe4\xdf ETA-11/0190, A.1.4.1 m\xfcssen bei Douglasien und bei nicht "
    "vorgebohrten Schrauben die Mindestabst\xe4nde in Faserrichtung um 50% erh\xf6ht werden ";

} // namespace

void FugeItemDialog::switch_method()
{
    // Without a current item (the loader always sets one) nothing is switched.
    if (!fuge || !ui->tree_vm->currentItem())
        return;
    const int code = currentFastenerCode();
    if (code < 0)
        return;  // a family header
    setWindowModified(true);

    QComboBox *dBox = ui->cob_vm_d, *lBox = ui->cob_vm_l;
    const int oldD = dBox->count() ? dBox->currentIndex() : 0;
    const int oldL = lBox->count() ? lBox->currentIndex() : 0;
    const QSignalBlocker blockTree(ui->tree_vm), blockD(dBox), blockL(lBox);
    const FugeFastenerData &stored = fuge->fastener;

    for (QWidget *w : std::initializer_list<QWidget *>{
             vmBenNagel, vmBenAssy, vmBenSpax, vmBenKlammer, vmBenSchraube, vmSpaxAssy, vmUnterleg,
             vmBenSondernagel, vmSpaxAssy->rb_u_gedreht, vmSpaxAssy->rb_u_gepresst})
        w->hide();
    dBox->clear();
    lBox->clear();
    for (QWidget *w : std::initializer_list<QWidget *>{dBox, lBox, ui->lbl_vm_d, ui->lbl_vm_l})
        w->show();
    dBox->setEnabled(false);
    lBox->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->lbl_vm_guete, ui->lbl_sd_guete,
                                                       ui->cob_vm_guete, ui->cob_sd_guete,
                                                       ui->lbl_fuk, ui->sb_frei_fuk})
        w->hide();
    ui->sb_frei_fuk->setMinimum(100.0);
    // "Mindestdicke t" stays hidden for every fastener: the minimum thickness is always taken by
    // eq. (8.18) and no minimum spacing follows the option, so that it is not offered.
    for (QCheckBox *b : {ui->cb_vorgebohrt, ui->cb_vorgebohrt_12_8_1_8, ui->cb_mindestdicke_t,
                         ui->cb_geharzt, ui->cb_fichte_tanne_kiefer, ui->cb_douglasie,
                         ui->cb_passbolzen, ui->cb_gewindestange})
        b->hide();
    ui->cb_fichte_tanne_kiefer->setEnabled(true);
    ui->cb_douglasie->setEnabled(true);
    ui->lbl_vorgebohrt_hinweis->hide();

    // Nails, staples, wood screws: the lengths of the diameter, the admissible sizes, the
    // remembered positions and the range of the panel's own lengths.
    auto tailA = [&] {
        restoreIndex(dBox, oldD);
        fill_cb_vm_l_nocheck(dBox->currentIndex());
        check_allowed_screws();
        restoreIndex(lBox, oldL);
        limitUserFastenerLength();
    };
    // SPAX and ASSY screws of the catalogues.
    auto tailB = [&] {
        ui->cb_vorgebohrt->setEnabled(true);
        for (QCheckBox *b : {ui->cb_vorgebohrt, ui->cb_fichte_tanne_kiefer, ui->cb_douglasie})
            b->show();
        set_holzart_options();
        restoreIndex(dBox, oldD);
        fill_cb_vm_l_nocheck(dBox->currentIndex());
        check_allowed_screws();
        restoreIndex(lBox, oldL);
        // The species boxes by the diameter now chosen (the list's signals are held).
        set_holzart_options();
    };

    if (code == VM_NAGEL) {
        dBox->setEnabled(true);
        lBox->setEnabled(true);
        vmBenNagel->show();
        addDiameters(dBox, nagelCatalogue);
        tailA();
    } else if (isSpecialNail(code)) {
        const bool simpson = code == VM_SIMPSON_CNA || code == VM_SIMPSON_CSA;
        dBox->setEnabled(true);
        lBox->setEnabled(true);
        if (simpson)
            vmBenSondernagel->gb_frei->setChecked(false);
        vmBenSondernagel->gb_TFKL->setVisible(!simpson);
        vmBenSondernagel->gb_frei->setVisible(!simpson);
        vmBenSondernagel->show();
        ui->lbl_fuk->setVisible(!simpson);
        ui->sb_frei_fuk->setVisible(!simpson);
        ui->sb_frei_fuk->setEnabled(true);
        ui->sb_frei_fuk->setValue(stored.fuk);
        // Nails are computed without predrilling; the box keeps its check (exclusive pair).
        // Predrilled no wider than the core takes 70 % of the withdrawal parameter of the special
        // nails of the classes (the Simpson nail's parameter does not know it): shown with the
        // record's setting, so that what the check takes can be seen and cleared.
        ui->cb_vorgebohrt->hide();
        ui->cb_vorgebohrt->setEnabled(false);
        ui->cb_vorgebohrt_12_8_1_8->setVisible(!simpson);
        addDiameters(dBox, code == VM_SIMPSON_CSA   ? simpsonCsaCatalogue
                           : code == VM_SIMPSON_CNA ? simpsonCnaCatalogue
                                                    : sondernagelCatalogue);
        tailA();
    } else if (code == VM_KLAMMER) {
        dBox->setEnabled(true);
        lBox->setEnabled(true);
        vmBenKlammer->show();
        ui->lbl_fuk->show();
        ui->sb_frei_fuk->setMinimum(800.0);
        ui->sb_frei_fuk->show();
        ui->sb_frei_fuk->setEnabled(true);
        ui->sb_frei_fuk->setValue(stored.fuk);
        vmBenKlammer->sb_lef->setEnabled(true);
        ui->cb_geharzt->show();
        addDiameters(dBox, klammerCatalogue);
        tailA();
    } else if (isWoodScrew(code)) {
        dBox->setEnabled(true);
        lBox->setEnabled(true);
        for (QWidget *w : std::initializer_list<QWidget *>{ui->lbl_vm_guete, ui->cob_vm_guete,
                                                           ui->lbl_fuk, ui->sb_frei_fuk})
            w->show();
        selectGrade(ui->cob_vm_guete, &woodScrewGradeLoaded, stored.steelGrade);
        vmBenSchraube->show();
        ui->sb_frei_fuk->setValue(stored.fuk);
        showSteelGradeFuk();
        ui->cb_vorgebohrt->show();
        ui->cb_vorgebohrt->setEnabled(true);
        addDiameters(dBox, schraubeCatalogue);
        tailA();
        // The remembered diameter may be one that is only screwed in predrilled (the list's
        // signals are held): "vorgebohrt" by it now, not at the next opening.
        if (!loadingRecord)
            set_holzart_options();
    } else if (code >= VM_SPAX_SENK_TG && code <= VM_ASSY_VG_SENKFR) {
        dBox->setEnabled(true);
        lBox->setEnabled(true);
        vmSpaxAssy->show();
        vmSpaxAssy->gb_unterlegscheibe->setVisible(code != VM_SPAX_TELLER_TG);
        if (code == VM_ASSY_VG_SENKFR) {
            vmSpaxAssy->rb_u_gedreht->show();
            vmSpaxAssy->rb_u_gepresst->show();
            vmSpaxAssy->rb_u_gedreht->setChecked(stored.washerKind == 2);
            vmSpaxAssy->rb_u_gepresst->setChecked(stored.washerKind == 1);
        }
        addDiameters(dBox, *catalogueOfFastenerType(code));
        tailB();
    } else if (code == VM_STABDUEBEL) {
        lBox->hide();
        ui->lbl_vm_l->hide();
        dBox->setEnabled(true);
        ui->lbl_sd_guete->show();
        ui->cob_sd_guete->show();
        addDiameters(dBox, dowelDiameters);
        restoreIndex(dBox, oldD);
        selectGrade(ui->cob_sd_guete, &dowelGradeLoaded, stored.steelGrade);
    } else if (code == VM_BOLZEN) {
        lBox->hide();
        ui->lbl_vm_l->hide();
        dBox->setEnabled(true);
        for (QWidget *w : std::initializer_list<QWidget *>{ui->lbl_vm_guete, ui->cob_vm_guete,
                                                           ui->lbl_fuk, ui->sb_frei_fuk,
                                                           vmUnterleg})
            w->show();
        ui->sb_frei_fuk->setValue(stored.fuk);
        addDiameters(dBox, boltDiameters);
        ui->cb_gewindestange->show();
        ui->cb_passbolzen->show();
        restoreIndex(dBox, oldD);
        selectGrade(ui->cob_vm_guete, &boltGradeLoaded, stored.steelGrade);
    } else if (code == VM_ASSY_USER || code == VM_SPAX_USER) {
        for (QWidget *w : std::initializer_list<QWidget *>{dBox, lBox, ui->lbl_vm_d, ui->lbl_vm_l})
            w->hide();
        if (code == VM_ASSY_USER)
            vmBenAssy->show();
        else
            vmBenSpax->show();
        ui->cb_vorgebohrt->setEnabled(true);
        for (QCheckBox *b : {ui->cb_vorgebohrt, ui->cb_fichte_tanne_kiefer, ui->cb_douglasie})
            b->show();
        set_holzart_options();
    }
    // Any other code (connectors, TOPIX screws): the lists stay empty and disabled.

    // A family whose catalogue file is in neither folder: the empty lists are explained.
    const std::string missing = missingFastenerCatalogueText(code);
    ui->lbl_katalog_fehlt->setText(QString::fromLocal8Bit(missing.c_str()));
    ui->lbl_katalog_fehlt->setVisible(!missing.empty());
}

void FugeItemDialog::set_holzart_options()
{
    const int code = currentFastenerCode();
    double d = ui->cob_vm_d->currentData(Qt::UserRole).toDouble();
    // The user screws have no diameter list: their own diameter counts.
    if (code == VM_ASSY_USER)
        d = vmBenAssy->sb_ben_d->value();
    else if (code == VM_SPAX_USER)
        d = vmBenSpax->sb_ben_d->value();

    const bool spax = isSpaxScrew(code), assy = isAssyScrew(code);
    if (spax || assy) {
        ui->cb_fichte_tanne_kiefer->setText(wrappedOptionText(spax ? spaxSpecies : assySpecies));
        ui->cb_douglasie->setText(wrappedOptionText(spax ? spaxDouglas : assyDouglas));
        const bool free = !ui->cb_vorgebohrt->isChecked();
        ui->cb_fichte_tanne_kiefer->setEnabled(free);
        if (!free)
            ui->cb_fichte_tanne_kiefer->setChecked(true);
        ui->cb_douglasie->setEnabled(d > 7.9);
    } else if (isWoodScrew(code)) {
        ui->cb_vorgebohrt->setEnabled(d < 8.01);
        // A wood screw above 8 mm is only screwed in predrilled: the box is ticked, and when the
        // dialog ticks it itself (a loaded joint stored without, or a new diameter) it says so,
        // as the screw's capacity changes with it.
        if (d > 8.01 && !ui->cb_vorgebohrt->isChecked()) {
            ui->cb_vorgebohrt->setChecked(true);
            ui->lbl_vorgebohrt_hinweis->setText(
                QStringLiteral("Hinweis: „vorgebohrt“ wurde gesetzt: Holzschrauben mit d = %1 mm "
                               "> 8 mm werden nur vorgebohrt eingeschraubt und so berechnet.")
                    .arg(d, 0, 'f', 2));
            ui->lbl_vorgebohrt_hinweis->show();
        }
    }
}

void FugeItemDialog::fill_cb_Decklage()
{
    QComboBox *box = ui->cobDecklageGuete;
    const QSignalBlocker block(box);
    box->clear();
    auto add = [box](const char *dosName, int data) {
        box->addItem(QIcon(), fromDosText(dosName), data);
    };
    // Timber and board grades carry their grade index in the material tables (the position in
    // the list); steel and aluminium their grade code.
    auto addGrades = [box](std::initializer_list<const char *> names) {
        int grade = 0;
        for (const char *name : names)
            box->addItem(QIcon(), QString::fromLatin1(name), grade++);
    };
    if (ui->rbDeckStahl->isChecked()) {
        for (int code : {5, 7})
            add(Get_StGuete_Name(code), code);
    } else if (ui->rbDeckAlu->isChecked()) {
        for (int code = 0; code <= 50; ++code)
            add(Get_AlGuete_Name(code), code);
    } else if (ui->rbDeckSperrholz->isChecked()) {
        addGrades({"F20/10", "F20/15", "F25/10", "F40/30", "F50/25", "F60/10"});
    } else if (ui->rbDeckOSB->isChecked()) {
        addGrades({"OSB 2", "OSB 3", "OSB 4"});
    } else if (ui->rbDeckNH->isChecked()) {
        addGrades({"C14", "C16 (S7)", "C18", "C20", "C22", "C24 (S10)", "C27", "C30 (S13)", "C35",
                   "C40", "C45", "C50"});
        box->setCurrentIndex(5);  // "C24 (S10)"
    }
    showBoardKmodNotice();
}
