// The diameter and length lists of the joint dialog: the lengths of the chosen catalogue
// diameter, the catalogue values of diameter and length in the panels that show them, and the
// diameters and lengths that do not fit the panel and the splice board made unselectable.
#include "editor/fugeitemdialog.h"

#include "editor/fugeitemdialogform.h"
#include "editor/orvospinbox.h"
#include "editor/vmpanels.h"
#include "Meba76qt/clt/kolpaufbau.h"
#include "Meba76qt/fastener/fastenercatalog.h"
#include "Meba76qt/fastenertype.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <cmath>
#include <functional>

namespace {

// The catalogue whose lengths the dialog lists for a fastener code: nails, staples, wood screws,
// special nails with the Simpson nail and screw, and the SPAX and ASSY catalogue screws. The
// TOPIX screws, the connectors, dowels, bolts and the user screws list no lengths.
const FastenerCatalogue *listedCatalogue(int code)
{
    if (code < 0 || code > VM_SIMPSON_CSA || code == VM_ASSY_USER || code == VM_SPAX_USER)
        return nullptr;
    return catalogueOfFastenerType(code);
}

const FastenerCatalogueEntry *catalogueEntry(const FastenerCatalogue *catalogue, int index)
{
    if (!catalogue || index < 0 || index >= catalogue->count)
        return nullptr;
    return &catalogue->entries[index];
}

// Catalogue values at the position of a length; 0 outside the entry's lengths.
double lengthAt(const FastenerCatalogueEntry *entry, int j)
{
    return entry && j >= 0 && j < entry->n_l ? entry->l[j] : 0.0;
}

double lefAt(const FastenerCatalogueEntry *entry, int j)
{
    return entry && j >= 0 && j < entry->n_l ? entry->lef[j] : 0.0;
}

// An item of a list made (un)selectable; the list keeps it.
void setItemEnabled(QComboBox *box, int index, bool enabled)
{
    if (auto *model = qobject_cast<QStandardItemModel *>(box->model()))
        if (QStandardItem *item = model->item(index))
            item->setEnabled(enabled);
}

} // namespace

void FugeItemDialog::fill_cb_vm_l_nocheck(int index_d)
{
    const int code = currentFastenerCode();
    const QSignalBlocker block(ui->cob_vm_l);
    ui->cob_vm_l->clear();

    const FastenerCatalogueEntry *entry = catalogueEntry(listedCatalogue(code), index_d);
    if (entry)
        for (int j = 0; j < entry->n_l; ++j)
            ui->cob_vm_l->addItem(QString::number(entry->l[j], 'f', 0) + QStringLiteral(" mm"),
                                  entry->l[j]);

    const double d = ui->cob_vm_d->currentData(Qt::UserRole).toDouble();
    const double l = ui->cob_vm_l->currentData(Qt::UserRole).toDouble();
    if (code == VM_NAGEL) {
        VM_BEN_NAGEL *p = vmBenNagel;
        if (entry && !p->gb_frei->isChecked()) {
            p->sb_frei_nagel_d->setValue(d);
            p->sb_frei_nagel_l->setValue(l);
            p->sb_frei_nagel_dk->setValue(entry->dk);
        }
        p->sb_frei_nagel_dk->setEnabled(p->gb_frei->isChecked());
    } else if (isSpecialNail(code)) {
        VM_BEN_SONDERNAGEL *p = vmBenSondernagel;
        if (entry && !p->gb_frei->isChecked()) {
            p->sb_d->setValue(entry->d);
            p->sb_l->setValue(lengthAt(entry, 0));
            p->sb_dk->setValue(entry->dk);
            p->sb_lef->setValue(lefAt(entry, 0));
        }
    } else if (code == VM_KLAMMER) {
        VM_BEN_KLAMMER *p = vmBenKlammer;
        if (entry && !p->gb_frei->isChecked()) {
            p->sb_d->setValue(entry->d);
            p->sb_br->setValue(entry->dk);  // the staple's crown width
            p->sb_l->setValue(lengthAt(entry, 0));
            p->sb_lef->setValue(lefAt(entry, 0));
        }
    } else if (isWoodScrew(code)) {
        VM_BEN_SCHRAUBE *p = vmBenSchraube;
        if (entry && !p->gb_frei->isChecked()) {
            p->sb_frei_schraube_d->setValue(d);
            p->sb_frei_schraube_l->setValue(l);
            p->sb_frei_schraube_dk->setValue(entry->dk);
            p->sb_frei_schraube_d1->setValue(entry->d1);
            p->sb_frei_schraube_lef->setValue(lefAt(entry, 0));
        }
    }
    if (code >= VM_SPAX_SENK_TG && code <= VM_ASSY_VG_SENKFR)
        set_auto_unterleg();
}

void FugeItemDialog::fill_cb_vm_l_check(int index)
{
    fill_cb_vm_l_nocheck(index);
    check_allowed_screws();
}

void FugeItemDialog::set_frei_l()
{
    const int code = currentFastenerCode();
    const int li = ui->cob_vm_l->currentIndex();
    const double l = ui->cob_vm_l->currentData(Qt::UserRole).toDouble();
    const FastenerCatalogueEntry *entry =
        catalogueEntry(listedCatalogue(code), ui->cob_vm_d->currentIndex());
    const double dk = entry ? entry->dk : 0.0, d1 = entry ? entry->d1 : 0.0;

    if (code == VM_NAGEL) {
        if (!vmBenNagel->gb_frei->isChecked())
            vmBenNagel->sb_frei_nagel_l->setValue(l);
    } else if (code == VM_KLAMMER) {
        VM_BEN_KLAMMER *p = vmBenKlammer;
        if (!p->gb_frei->isChecked()) {
            p->sb_l->setValue(l);
            p->sb_br->setValue(dk);
            p->sb_lef->setValue(lefAt(entry, li));
        }
    } else if (isWoodScrew(code)) {
        VM_BEN_SCHRAUBE *p = vmBenSchraube;
        if (!p->gb_frei->isChecked()) {
            p->sb_frei_schraube_l->setValue(l);
            p->sb_frei_schraube_dk->setValue(dk);
            p->sb_frei_schraube_d1->setValue(d1);
            p->sb_frei_schraube_lef->setValue(lefAt(entry, li));
        }
    } else if (isSpecialNail(code)) {
        // The Simpson nail and screw always show their catalogue values.
        VM_BEN_SONDERNAGEL *p = vmBenSondernagel;
        const bool simpson = code == VM_SIMPSON_CNA || code == VM_SIMPSON_CSA;
        if (simpson || !p->gb_frei->isChecked()) {
            p->sb_l->setValue(l);
            p->sb_lef->setValue(lefAt(entry, li));
            p->sb_dk->setValue(dk);
        }
    }
}

void FugeItemDialog::check_allowed_screws()
{
    const int code = currentFastenerCode();
    if (code == VM_STABDUEBEL || code == VM_BOLZEN)
        return;
    const double T = wallLayup ? wallLayup->d_gesamt : 0.0;
    const bool crossed = ui->rbVollgewinde->isChecked();
    if (crossed && (code == VM_ASSY_USER || code == VM_SPAX_USER)) {
        ORVOSpinBox *length = code == VM_ASSY_USER ? vmBenAssy->sb_ben_l : vmBenSpax->sb_ben_l;
        length->setMaximum(T * std::sqrt(2.0));
        return;
    }
    const FastenerCatalogue *catalogue = listedCatalogue(code);
    if (!catalogue)
        return;

    // The admissible lengths of a diameter and whether the diameter itself may be used.
    const bool oneBoard = ui->rbDeckOben->isChecked() || ui->rbDeckUnten->isChecked();
    const bool twoBoards = ui->rbDeckBeidseitg->isChecked();
    if (!crossed && !oneBoard && !twoBoards)
        return;  // the connectors restrict nothing
    const double t = ui->sb_deck_t->value();
    const double dMin = code == VM_NAGEL || isSpecialNail(code) ? 2.8 : 1.0;
    const bool fromBothSides = ui->rbVmBeidseitig->isChecked();
    std::function<bool(double, double)> lengthFits;  // (d, l)
    std::function<bool(double)> diameterFits;
    if (crossed) {
        const double L = T * std::sqrt(2.0);
        lengthFits = [L](double, double l) { return l <= L; };
        diameterFits = [](double d) { return d > 7.9; };
    } else {
        lengthFits = [=](double d, double l) {
            const double upper = oneBoard ? T : fromBothSides ? T - 4.0 * d : T + t;
            return t + 4.0 * d <= l && l <= upper;
        };
        diameterFits = [dMin](double d) { return d >= dMin; };
    }

    // Diameters: one listed item per catalogue entry.
    const int entries = std::min(catalogue->count, ui->cob_vm_d->count());
    int firstD = -1;
    bool currentFits = false;
    for (int j = 0; j < entries; ++j) {
        const FastenerCatalogueEntry &e = catalogue->entries[j];
        bool fits = false;
        if (diameterFits(e.d))
            for (int k = 0; k < e.n_l && !fits; ++k)
                fits = lengthFits(e.d, e.l[k]);
        setItemEnabled(ui->cob_vm_d, j, fits);
        if (fits && firstD < 0)
            firstD = j;
        if (j == ui->cob_vm_d->currentIndex())
            currentFits = fits;
    }
    if (!currentFits && firstD >= 0) {
        ui->cob_vm_d->setCurrentIndex(firstD);
        // The lengths of the new diameter, also while the list's own signals are held.
        fill_cb_vm_l_nocheck(firstD);
    }

    // Lengths of the current diameter.
    const double d = ui->cob_vm_d->currentData(Qt::UserRole).toDouble();
    int firstL = -1;
    bool currentLengthFits = false;
    for (int i = 0; i < ui->cob_vm_l->count(); ++i) {
        const bool fits = lengthFits(d, ui->cob_vm_l->itemData(i, Qt::UserRole).toDouble());
        setItemEnabled(ui->cob_vm_l, i, fits);
        if (fits && firstL < 0)
            firstL = i;
        if (i == ui->cob_vm_l->currentIndex())
            currentLengthFits = fits;
    }
    if (!currentLengthFits && firstL >= 0)
        ui->cob_vm_l->setCurrentIndex(firstL);
}
